#pragma once

#include <assetlibrary.h>
#include <componentloader.h>
#include <fonts.h>
#include <mainwindow.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

// The program's window as start-up builds it, with every navigation write recorded.
struct Demo
{
    Demo()
    {
        app::installLayoutFonts();
        QString error;
        factory = loader.load(
            host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
        if (!factory)
            qFatal("%s", qPrintable(error));
        window = new app::MainWindow(*factory, assets, [this](const QString &w) { writes << w; });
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
        for (const char *name :
             {"fraMain", "fraAppearance", "fraMode", "fraPicture", "fraToolTip", "fraOther"}) {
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
