// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Baseline: the least a Qt program can show, one fixed-size 547 x 386 window holding one
// QLabel; it ends right after the first frame, as the program's start-up bench does.
#include "../common/firstframe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    auto *window = new QWidget;
    window->setFixedSize(547, 386);
    auto *label = new QLabel(QStringLiteral("One label"), window);
    label->move(10, 10);
    new bench::ExitAfterFirstFrame(window);
    window->show();
    return QApplication::exec();
}
