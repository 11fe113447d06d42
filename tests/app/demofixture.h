// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <assetlibrary.h>
#include <componentloader.h>
#include <fonts.h>
#include <mainwindow.h>
#include <panels.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs action on the pop-up menu as soon as one is open (QMenu::exec spins its own loop,
// so the test has to act from a timer inside it). Gives up after about two seconds.
inline void onMenuOpen(std::function<void(QMenu *)> action, int triesLeft = 400)
{
    QTimer::singleShot(5, [action = std::move(action), triesLeft]() mutable {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            action(menu);
            return;
        }
        if (triesLeft > 0)
            onMenuOpen(std::move(action), triesLeft - 1);
    });
}

// Chooses the entry with the caption; an empty caption cancels with Escape.
inline void choose(QMenu *menu, const QString &caption)
{
    if (caption.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    for (QAction *action : menu->actions()) {
        if (action->text() == caption) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    qFatal("no menu entry %s", qPrintable(caption));
}

// The program's window as start-up builds it, with every navigation write recorded.
struct Demo
{
    explicit Demo(app::MainWindow::HiddenPanels hidden = app::MainWindow::HiddenPanels::BuiltAtOnce)
    {
        app::installLayoutFonts();
        QString error;
        factory = loader.load(
            host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
        if (!factory)
            qFatal("%s", qPrintable(error));
        window = new app::MainWindow(
            *factory, assets, [this](const QString &w) { writes << w; }, hidden);
        window->runLoadStep();
    }
    ~Demo() { delete window; }

    void show()
    {
        window->showCentred();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("window not exposed");
    }

    corvanta::Corvantav1 *button(const QString &name) const
    {
        return window->controls().button(name);
    }
    app::PanelWidget *panel(const QString &name) const { return window->controls().panel(name); }

    // The panels and tabs as the user sees them.
    QStringList visiblePanels() const
    {
        QStringList out;
        for (const char *name : layout::panelOrder) {
            if (!panel(QString::fromLatin1(name))->isHidden())
                out << QString::fromLatin1(name);
        }
        return out;
    }
    QList<int> pressedTabs() const
    {
        QList<int> out;
        for (int i = 0; i < 6; ++i) {
            if (button(QStringLiteral("cmdNavigate(%1)").arg(i))->value())
                out << i;
        }
        return out;
    }

    host::ComponentLoader loader;
    corvanta::ButtonFactory *factory = nullptr;
    host::AssetLibrary assets;
    QPointer<app::MainWindow> window;
    QStringList writes;
};
