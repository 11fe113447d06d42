// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "assetlibrary.h"

#include <controldef.h>
#include <corvanta/buttonsettings.h>

namespace host {

// The record a button is created with, from its layout entries, in stored order.
corvanta::ButtonSettings buttonSettings(const layout::ControlDef &button, AssetLibrary &assets);

} // namespace host
