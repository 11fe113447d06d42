#include "buttonsheet.h"
#include "gallerypage.h"
#include "layoutbuttons.h"
#include "paint/paintpreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <cstdio>

namespace {

// The layout's faces; Debian's fonts-wine ships metric copies outside the font path.
void installFonts()
{
    const QString wine = QStringLiteral("/usr/share/wine/fonts/");
    const std::pair<const char *, const char *> faces[] = {{"Tahoma", "tahoma.ttf"},
                                                           {"Tahoma", "tahomabd.ttf"},
                                                           {"MS Sans Serif", "ms_sans_serif.ttf"}};
    for (const auto &[family, file] : faces) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)) && QFile::exists(wine + file))
            QFontDatabase::addApplicationFont(wine + file);
    }
}

// The panels' back colour, 0x00E0C59C.
const QColor panelColor(156, 197, 224);

} // namespace

int main(int argc, char *argv[])
{
    // Everything is rendered into images: no display is needed or wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool desktopPalette = args.removeAll(QStringLiteral("--desktop-palette")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: corvanta-gallery [--desktop-palette] <output folder>\n"
                             "Writes contact sheets of the window's buttons in every state, at\n"
                             "scale 1 and 2, drawn on the classic desktop palette unless asked.\n");
        return 2;
    }
    const QDir out(args.first());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    installFonts();

    const QPalette palette = desktopPalette ? app.palette() : corvanta::classicPalette();
    gallery::AssetCache assets;
    const std::vector<gallery::LayoutButton> buttons = gallery::layoutButtons(assets, palette);

    // One sheet per container, in the order the layout creates them; later pages (whole
    // panels) append to this list.
    std::vector<gallery::GalleryPage> pages;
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
        pages.push_back({container, [container, rows](qreal scale) {
                             return gallery::buttonSheet(container, rows, scale, panelColor);
                         }});
    }

    for (const gallery::GalleryPage &page : pages) {
        for (const qreal scale : {1.0, 2.0}) {
            const QString file =
                out.filePath(QStringLiteral("%1@%2x.png").arg(page.name).arg(scale));
            if (!page.render(scale).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
