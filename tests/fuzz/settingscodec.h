// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonsettings.h>

#include <QByteArray>
#include <QSize>

namespace host {
class AssetLibrary;
}

namespace fuzz {

// What one fuzz input asks for: a settings record, and how the button is shown once.
struct Input
{
    corvanta::ButtonSettings settings;
    QSize size{100, 36};
    bool hovered = false, pressed = false, overDropDown = false, disabled = false;
    bool value = false, rightToLeft = false;
    int palette = 0;
};

// The byte form of an input, little-endian throughout:
//   state: u8 flags (hovered, pressed, over the drop-down part, disabled, value, right to
//          left, two bits of palette), u8 width, u8 height (plus one, in 4-pixel steps);
//   then entries to the end: u8 name (below 0xF0 one of the known names, else u8 length and
//          Latin-1 bytes), u8 kind, the value: int32 4 bytes, int16 2, bool 1, string u16
//          length and UTF-16 units, font as string, f64 size, i32 weight, u8 flags, i32
//          character set; picture u8 form (0 null, 1 no images, 2 a library asset by name,
//          3 u8 count of u16 length and encoded file bytes, 4 u8 count of raw images: u16
//          width, u16 height, u8 format, u8 fill) and u8 asset form.
// Bytes that end inside an entry drop it. Decoding never fails.
Input decode(const uchar *data, size_t size, host::AssetLibrary *assets);

// A record as the seed corpus stores it: pictures by their library name.
QByteArray encode(const corvanta::ButtonSettings &settings, QSize size);

// Every setting name the component knows.
const QStringList &knownNames();

} // namespace fuzz
