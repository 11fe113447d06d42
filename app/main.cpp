// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "displayprobe.h"
#include "fontconfigload.h"
#include "platformguard.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    // The toolkit aborts when its platform cannot start; find out first and say so plainly.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    app::DisplayHold probeConnection;
    if (const QString problem =
            app::displayProblem(args, app::processEnvironment, &probeConnection);
        !problem.isEmpty()) {
        std::fputs(qPrintable(problem + QLatin1Char('\n')), stderr);
        return 2;
    }
    // Fontconfig's set-up needs nothing of Qt: it runs while the toolkit connects to the display.
    app::beginLoadingFontConfiguration();
    auto guard =
        std::make_unique<app::PlatformGuard>(app::platformsToTry(args, app::processEnvironment));
    QApplication application(argc, argv);
    guard.reset();
    probeConnection.reset();
    const int status = app::runProgram();
    // Qt's Wayland client (6.4) can deadlock tearing down its display connection: its event
    // thread waits for a read the main thread prepared and never takes. All the program does
    // is done once its event loop has returned, so on Wayland it leaves without that teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
