// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Without libFuzzer: runs the fuzz target over the files named on the command line, or, with
// none, over every record of the window layout and a fixed set of damaged copies of them
// (cut short, bytes changed), so that the regular test run covers the target too.

#include "settingscodec.h"

#include <assetlibrary.h>
#include <controldef.h>
#include <hostsettings.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

void run(const QByteArray &bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                           size_t(bytes.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            const QString path = QString::fromLocal8Bit(argv[i]);
            QStringList files{path};
            if (QFileInfo(path).isDir()) {
                files.clear();
                QDirIterator it(path, QDir::Files);
                while (it.hasNext())
                    files << it.next();
            }
            for (const QString &f : files) {
                QFile file(f);
                if (!file.open(QIODevice::ReadOnly))
                    return 1;
                run(file.readAll());
                ++inputs;
            }
        }
    } else {
        host::AssetLibrary assets;
        std::mt19937 random(1);
        for (const auto &def : layout::mainWindowLayout().controls) {
            if (def.kind != layout::ControlKind::Button)
                continue;
            const QByteArray record = fuzz::encode(host::buttonSettings(def, assets),
                                                   QSize(def.width / 15, def.height / 15));
            run(record);
            ++inputs;
            for (int i = 0; i < 40; ++i) {
                QByteArray damaged = record;
                if (i % 2 == 0) {
                    damaged.truncate(qsizetype(random() % size_t(record.size())));
                } else {
                    for (int n = 0; n < 1 + i / 10; ++n)
                        damaged[qsizetype(random() % size_t(record.size()))] = char(random());
                }
                run(damaged);
                ++inputs;
            }
        }
    }
    std::printf("settings_fuzzer: %d inputs, all accepted or rejected with a named setting\n",
                inputs);
    return 0;
}
