// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace corvanta {

// qHash(font), for the keys of the painter's caches. A paint hashes its button's font for
// several keys, and hashing a font hashes its families' names: the last font's hash is kept.
// Fonts that compare equal ask for the same font and so hash the same.
size_t fontHash(const QFont &font);

} // namespace corvanta
