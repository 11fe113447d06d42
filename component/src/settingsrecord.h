// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

namespace corvanta {

// Applies a record to a button through its property setters, in the record's order. Returns
// false and sets *error, naming the caption, the setting and the value, on an unknown name, a
// value of the wrong kind or one outside the values the setting defines.
bool applySettings(Corvantav1 &button, const ButtonSettings &settings, QString *error);

} // namespace corvanta
