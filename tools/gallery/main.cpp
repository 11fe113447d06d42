// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "buttonsheet.h"
#include "gallerypage.h"
#include "layoutbuttons.h"
#include "paint/paintpreview.h"
#include "panelpages.h"

#include <fonts.h>

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// The panels' back colour, 0x00E0C59C.
const QColor panelColor(156, 197, 224);

} // namespace

// Collects the pages first, each as a function that draws on demand, and only then renders and
// saves them one by one. The exit code is 2 for wrong arguments and 1 when the folder or a picture
// cannot be written.
int main(int argc, char *argv[])
{
    // Everything is rendered into images: no display is needed or wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before this line. A value already in the environment is kept.
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll takes the option out wherever it stands, which leaves the output folder as the one
    // argument expected below.
    const bool desktopPalette = args.removeAll(QStringLiteral("--desktop-palette")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: corvanta-gallery [--desktop-palette] <output folder>\n"
                             "Writes the window on each panel and contact sheets of its buttons\n"
                             "in every state, at scale 1 and 2; the sheets are drawn on the\n"
                             "classic desktop palette unless asked.\n");
        return 2;
    }
    const QDir out(args.first());
    // mkpath also succeeds when the folder already exists, so a repeated run can write into the
    // same place.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    app::installLayoutFonts();

    const QPalette palette = desktopPalette ? app.palette() : corvanta::classicPalette();
    // Declared before the buttons and pages that are built with it, so it is destroyed after them.
    host::AssetLibrary assets;
    // This list owns the buttons, while the sheet rows below hold plain pointers into it. It must
    // outlive the rendering of the pages.
    const std::vector<gallery::LayoutButton> buttons = gallery::layoutButtons(assets, palette);

    // The whole window on each panel, then one sheet per container in creation order.
    std::vector<gallery::GalleryPage> pages = gallery::panelPages(assets);
    // Each container is listed once, at its first appearance, which gives the sheets their order.
    QStringList containers;
    for (const auto &b : buttons) {
        if (!containers.contains(b.container))
            containers << b.container;
    }
    for (const QString &container : containers) {
        std::vector<gallery::SheetRow> rows;
        for (const auto &b : buttons) {
            if (b.container == container)
                rows.push_back({b.name + QLatin1Char('\n') + b.button->caption(), b.button.get()});
        }
        // The function runs after this loop has ended, so it captures copies of the container name
        // and the rows rather than references.
        pages.push_back({container, [container, rows](qreal scale) {
                             return gallery::buttonSheet(container, rows, scale, panelColor);
                         }});
    }

    for (const gallery::GalleryPage &page : pages) {
        const std::vector<qreal> scales = page.screenScaleOnly
                                              ? std::vector<qreal>{app.devicePixelRatio()}
                                              : std::vector<qreal>{1.0, 2.0};
        for (const qreal scale : scales) {
            // The number is written in its shortest form: scale 2.0 gives @2x and 1.5 gives @1.5x.
            const QString file =
                out.filePath(QStringLiteral("%1@%2x.png").arg(page.name).arg(scale));
            // The first picture that fails ends the run; those saved before it stay in the folder.
            if (!page.render(scale).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
