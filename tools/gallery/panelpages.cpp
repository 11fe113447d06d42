// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "panelpages.h"

#include <mainwindow.h>

#include <memory>

namespace gallery {
namespace {

// Makes the buttons in this process: the gallery draws what the component draws, without the
// program's plugin folder.
class DirectFactory : public corvanta::ButtonFactory
{
public:
    QString className() const override { return QStringLiteral("Corvantav1"); }
    corvanta::Corvantav1 *createButton(const corvanta::ButtonSettings &settings, QWidget *parent,
                                       QString *error) override
    {
        return corvanta::Corvantav1::create(settings, parent, error);
    }
};

// Members are destroyed in reverse order, so the window goes before the factory it was made with.
// Keep the factory first.
struct Window
{
    DirectFactory factory;
    std::unique_ptr<app::MainWindow> window;
};

} // namespace

std::vector<GalleryPage> panelPages(host::AssetLibrary &assets)
{
    // One window serves all the pages. Each page's function holds a share of it, so it lives until
    // the last page is gone.
    auto shared = std::make_shared<Window>();
    shared->window = std::make_unique<app::MainWindow>(shared->factory, assets);
    // The unique_ptr owns the window; if closing deleted it as well, it would be freed twice.
    shared->window->setAttribute(Qt::WA_DeleteOnClose, false);
    shared->window->runLoadStep();
    shared->window->showCentred();

    // A name's position is the panel number given to navigateClick(), so the order matters and the
    // count must match the loop's bound.
    const char *names[] = {"main-info", "appearance",      "mode",
                           "picture",   "tooltip-unicode", "other"};
    std::vector<GalleryPage> pages;
    for (int panel = 0; panel < 6; ++panel) {
        pages.push_back({QStringLiteral("window-%1").arg(QLatin1String(names[panel])),
                         [shared, panel](qreal) {
                             // The panel is chosen at each rendering because the window is shared.
                             // The requested scale is ignored: grab() works at the window's own
                             // ratio, hence the true that marks the page as screen scale only.
                             shared->window->navigateClick(panel);
                             return shared->window->grab().toImage();
                         },
                         true});
    }
    return pages;
}

} // namespace gallery
