// The program's whole start-up, as main() runs it: the component plugin from the program's
// folder, every control, the load step, the centred show; the process ends right after the
// first frame.
#include "../common/firstframe.h"

#include <assetlibrary.h>
#include <componentloader.h>
#include <errorreport.h>
#include <fonts.h>
#include <mainwindow.h>

#include <QApplication>

int main(int argc, char *argv[])
{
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
    new bench::ExitAfterFirstFrame(window);
    window->showCentred();
    return QApplication::exec();
}
