// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// Reads the little-endian fields of .ico and .bmp headers; out of range reads give 0, so a
// truncated file fails the size checks instead of crashing.
struct LittleEndian
{
    const QByteArray &bytes;

    quint32 u8(qsizetype at) const { return at < bytes.size() ? quint8(bytes[at]) : 0; }
    quint32 u16(qsizetype at) const { return u8(at) | u8(at + 1) << 8; }
    quint32 u32(qsizetype at) const { return u16(at) | u16(at + 2) << 16; }
    qint32 s32(qsizetype at) const { return qint32(u32(at)); }
};
