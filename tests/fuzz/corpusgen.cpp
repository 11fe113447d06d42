// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Writes the seed corpus of settings_fuzzer: the record of every button of the window
// layout, in the fuzzer's byte form, one file per button.

#include "settingscodec.h"

#include <assetlibrary.h>
#include <controldef.h>
#include <hostsettings.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: settings_corpus FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    host::AssetLibrary assets;
    int written = 0;
    for (const auto &def : layout::mainWindowLayout().controls) {
        if (def.kind != layout::ControlKind::Button)
            continue;
        QFile file(folder.filePath(layout::displayName(def).replace(u'(', u'_').remove(u')')));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(fuzz::encode(host::buttonSettings(def, assets),
                                QSize(def.width / 15, def.height / 15)));
        ++written;
    }
    std::printf("settings_corpus: %d records in %s\n", written, argv[1]);
    return written > 0 ? 0 : 1;
}
