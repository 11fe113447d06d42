// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The program's whole start-up, as main() runs it: the component plugin from the program's
// folder, every control, the load step, the centred show; the process ends right after the
// first frame.
#include "../common/firstframe.h"

#include <fontconfigload.h>
#include <mainwindow.h>
#include <startup.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    app::beginLoadingFontConfiguration();
    QApplication application(argc, argv);
    return app::runProgram([](app::MainWindow *window) { new bench::ExitAfterFirstFrame(window); });
}
