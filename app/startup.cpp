// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "errorreport.h"
#include "fontconfigload.h"
#include "fonts.h"
#include "mainwindow.h"

#include <assetlibrary.h>
#include <componentloader.h>

#include <QApplication>

namespace app {

int runProgram(const std::function<void(MainWindow *)> &beforeShow)
{
    QApplication::setApplicationName(QStringLiteral("corvanta-demo"));
    QApplication::setDesktopFileName(QStringLiteral("corvanta-demo"));
    // Loading the component needs no fonts: it overlaps fontconfig's set-up, if that is still
    // under way on its own thread.
    host::ComponentLoader loader;
    QString error;
    corvanta::ButtonFactory *factory = loader.load(
        host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
    awaitFontConfiguration();
    installLayoutFonts();
    if (!factory) {
        showErrorReport(error);
        return 1;
    }

    host::AssetLibrary assets;
    MainWindow *window = nullptr;
    try {
        window =
            new MainWindow(*factory, assets, {}, MainWindow::HiddenPanels::BuiltAfterFirstFrame);
        window->runLoadStep();
    } catch (const std::exception &e) {
        delete window;
        showErrorReport(QString::fromStdString(e.what()));
        return 1;
    }
    if (beforeShow)
        beforeShow(window);
    window->showCentred();
    return QApplication::exec();
}

} // namespace app
