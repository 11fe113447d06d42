// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "errorreport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace app {

void showErrorReport(const QString &message)
{
    // Also where a terminal, a log or a test sees it.
    std::fputs(qPrintable(QStringLiteral("corvanta-demo: ") + message + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    // Nothing of the window may go on reacting behind the report.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("corvanta-demo"),
                    QStringLiteral("Run-time error"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("errorReport"));
    box.setInformativeText(message);
    box.exec();
}

namespace {
void exitEventLoop()
{
    QCoreApplication::exit(1);
}
ProgramEnd programEnd = exitEventLoop;
} // namespace

ProgramEnd setProgramEnd(ProgramEnd end)
{
    return std::exchange(programEnd, end);
}

void reportFailure(const QString &message)
{
    showErrorReport(message);
    programEnd();
}

} // namespace app
