// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace app {

// Where Debian's fonts-wine keeps its metric-compatible copies of the layout's faces.
inline const QString wineFontFolder = QStringLiteral("/usr/share/wine/fonts/");

// Makes the layout's faces available: Tahoma, MS Sans Serif and Fixedsys from the system, else
// from the copies in wineFolder, else substitutes of similar metrics. Returns one line for each
// face or script the look depends on that is missing, naming the Debian package that brings it;
// the first call in a process also prints them on stderr.
QStringList installLayoutFonts(const QString &wineFolder = wineFontFolder);

// The font that text in font is drawn in at a device pixel ratio. A bitmap face has glyphs for
// one ratio only: above it a scalable face of the same build takes its place. Where the face
// differs in width from the one the font names, its letter spacing brings it to the named face's
// average advance.
QFont drawingFont(const QFont &font, qreal devicePixelRatio);

} // namespace app
