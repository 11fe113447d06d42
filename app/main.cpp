#include "componentloader.h"
#include "errorreport.h"
#include "fonts.h"
#include "mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit aborts without a display; say so plainly instead.
bool displayAvailable()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("corvanta-demo: no display to open its window on (DISPLAY is not set); "
                   "run it in a desktop session, or headless with: xvfb-run corvanta-demo\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvanta-demo"));
    QApplication::setDesktopFileName(QStringLiteral("corvanta-demo"));
    app::installLayoutFonts();

    host::ComponentLoader loader;
    QString error;
    corvanta::ButtonFactory *factory = loader.load(
        host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
    if (!factory) {
        app::showErrorReport(error);
        return 1;
    }

    host::AssetLibrary assets;
    app::MainWindow *window = nullptr;
    try {
        window = new app::MainWindow(*factory, assets);
        window->runLoadStep();
    } catch (const std::exception &e) {
        delete window;
        app::showErrorReport(QString::fromStdString(e.what()));
        return 1;
    }
    window->showCentred();
    return QApplication::exec();
}
