// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonoptions.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace corvanta {

// The size a button wants for its caption as drawn (a mnemonic's '&' takes no room, "&&" is
// one ampersand), its picture, its frame and its drop-down part; the minimum keeps only the
// tight padding.
QSize buttonSizeHint(const ButtonOptions &options, const QString &caption, const QFont &font,
                     bool minimum);

} // namespace corvanta
