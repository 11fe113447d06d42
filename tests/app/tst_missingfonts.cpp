// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <assetlibrary.h>
#include <componentloader.h>
#include <fonts.h>
#include <labelwidget.h>
#include <mainwindow.h>

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// Runs under a fontconfig setup with DejaVu only (FONTCONFIG_FILE, set by its CTest entry)
// and an empty folder in place of fonts-wine's.
class MissingFontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void saysOnceWhatIsMissingAndWhichPackageBringsIt_data();
    void saysOnceWhatIsMissingAndWhichPackageBringsIt();
    void windowStillBuildsAndDraws();

private:
    // Holds what the first call returned, while m_printed below holds what both calls wrote to
    // stderr. The difference lets the tests tell a message printed twice from one printed once.
    QStringList m_returned;
    QString m_printed;
};

// Swaps the stderr descriptor for a temporary file, so text is caught however the called code
// writes to it, then puts the real one back before the first check that could fail.
void MissingFontsTest::initTestCase()
{
    QTemporaryDir noWineFonts;
    QTemporaryFile captured;
    QVERIFY(noWineFonts.isValid() && captured.open());
    // Text buffered before this point still belongs on the real stderr, so it has to leave before
    // the descriptor changes.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(captured.handle(), STDERR_FILENO);
    m_returned = app::installLayoutFonts(noWineFonts.path() + u'/');
    app::installLayoutFonts(noWineFonts.path() + u'/');
    // Must come before the restore, or text still buffered would go to the real stderr and be
    // absent from m_printed.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // Opened again by name because the duplicated descriptor shares its offset with captured,
    // which now stands after the written text. A new handle starts at 0.
    QFile file(captured.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_printed = QString::fromLocal8Bit(file.readAll());
}

void MissingFontsTest::saysOnceWhatIsMissingAndWhichPackageBringsIt_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("package");
    QTest::newRow("Tahoma") << "the font Tahoma is missing"
                            << "fonts-wine";
    QTest::newRow("MS Sans Serif") << "the font MS Sans Serif is missing"
                                   << "fonts-wine";
    QTest::newRow("Fixedsys") << "the font Fixedsys is missing"
                              << "fonts-wine";
    QTest::newRow("Thai") << "a font for Thai script is missing"
                          << "fonts-thai-tlwg";
    // Only the start of the message is given here, as the test looks for this text anywhere in a
    // line.
    QTest::newRow("Fixedsys at high ratios") << "the font Noto Sans Mono"
                                             << "fonts-noto-mono";
}

void MissingFontsTest::saysOnceWhatIsMissingAndWhichPackageBringsIt()
{
    QFETCH(QString, missing);
    QFETCH(QString, package);
    const QStringList lines = m_printed.split(u'\n', Qt::SkipEmptyParts);
    QStringList matching;
    for (const QString &line : lines) {
        if (line.contains(missing))
            matching << line;
    }
    QCOMPARE(matching.size(), 1); // printed once, though asked twice
    const QString line = matching.first();
    QVERIFY2(line.startsWith(QCoreApplication::applicationName() + QStringLiteral(": ")),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("install the Debian package ") + package),
             qPrintable(line));
    // Cuts the application name off at the first ": " and keeps all that follows, so the returned
    // entry must equal the printed message without its prefix.
    QVERIFY(m_returned.contains(line.section(QStringLiteral(": "), 1)));
}

void MissingFontsTest::windowStillBuildsAndDraws()
{
    host::ComponentLoader loader;
    QString error;
    corvanta::ButtonFactory *factory = loader.load(
        host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
    QVERIFY2(factory, qPrintable(error));
    host::AssetLibrary assets;
    app::MainWindow window(*factory, assets);
    window.runLoadStep();
    QVERIFY(!window.grab().isNull());
    // The substitute draws the layout's faces, still at their line pitch.
    app::LabelWidget *info = window.controls().label(QStringLiteral("lblInfo"));
    // QFontInfo tells which font was really matched, whereas the widget's QFont would only repeat
    // the family asked for.
    QCOMPARE(QFontInfo(info->font()).family(), QStringLiteral("DejaVu Sans"));
    const QList<QRectF> lines = info->layoutLineRects();
    // Guards the indexing below: a wrong count ends the test before lines[1] is read.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[1].top() - lines[0].top(), 23.0);
}

QTEST_MAIN(MissingFontsTest)
#include "tst_missingfonts.moc"
