// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "controldef.h"

#include <cstring>

namespace layout {

// Compares asset references by the text of their names, not by pointer, and writes control names
// with the index added for group members only.
bool operator==(const AssetRef &a, const AssetRef &b)
{
    return std::strcmp(a.name, b.name) == 0;
}

QString displayName(const ControlDef &control)
{
    const QString name = QString::fromLatin1(control.name);
    return control.isGroupMember() ? QStringLiteral("%1(%2)").arg(name).arg(control.index) : name;
}

} // namespace layout
