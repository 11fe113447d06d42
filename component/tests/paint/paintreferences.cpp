// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// corvanta-paint-references: draws the reference images tst_paintlook compares against.
// Run it after a deliberate change of the look, look at what changed, and commit the files.
#include "lookcases.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QDir out(args.isEmpty() ? QStringLiteral(CORVANTA_PAINT_REFERENCE_DIR) : args.first());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    lookcases::installFonts();
    for (const auto &lookCase : lookcases::cases()) {
        for (const qreal scale : {1.0, 2.0}) {
            const QString file = out.filePath(lookcases::referenceFileName(lookCase, scale));
            if (!lookcases::renderStrip(lookCase, scale).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
