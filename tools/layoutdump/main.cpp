// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// corvanta-layout-dump: writes the whole window layout to standard output as indented JSON.

#include <controldef.h>
#include <layoutjson.h>

#include <QJsonDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s\nPrints the window layout of corvanta-demo as JSON.\n",
                     argv[0]);
        return 2;
    }
    const QByteArray json =
        QJsonDocument(layout::toJson(layout::mainWindowLayout())).toJson(QJsonDocument::Indented);
    return std::fwrite(json.constData(), 1, size_t(json.size()), stdout) == size_t(json.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
