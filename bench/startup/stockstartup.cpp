// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Baseline: the stock-widget window (41 QPushButtons in the Fusion style, 20 QLabels, six
// stacked panels with a picture each); it ends right after the first frame.
#include "../common/firstframe.h"
#include "../stock/stockwindow.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto *window = new bench::StockWindow;
    new bench::ExitAfterFirstFrame(window);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    return QApplication::exec();
}
