// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace assetgen {

// One file of assets/, by its path there.
struct GeneratedFile
{
    QString path;
    QByteArray bytes;
};

// Every picture of the program, drawn from the SVG files in sourceDir.
QList<GeneratedFile> generateAll(const QString &sourceDir);

} // namespace assetgen
