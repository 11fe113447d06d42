// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The name table of the pictures against the resources compiled into corvanta_assets.

#include "assetnames.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSet>
#include <QTest>

// Holds the table of picture names against the compiled resources from both sides. Rows for the
// loading test come from the table itself, so a new entry is tested without further work, and each
// picture is decoded in full. A second test compares the table's paths with the files under the
// resource directory as sets, and a third looks up names that exist and names that only resemble
// one.
class TestAssetNames : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void everyResourceIsInTheTable();
    void lookUpByName_data();
    void lookUpByName();
};

void TestAssetNames::everyPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");

    for (const assets::AssetName &entry : assets::assetNames()) {
        // These are the names Qt's image readers report, so a JPEG is "jpeg" although its file
        // ends in .jpg.
        const QByteArray format = entry.form == assets::AssetForm::Icon     ? "ico"
                                  : entry.form == assets::AssetForm::Bitmap ? "bmp"
                                                                            : "jpeg";
        QTest::newRow(entry.name) << QString::fromLatin1(entry.resourcePath) << format;
    }
}

void TestAssetNames::everyPictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);

    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    // A format without multiple images may report a count of 0, and the picture must still be read
    // once. Such formats cannot jump either, so image 0 is read without a jump.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        QVERIFY(i == 0 || reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(),
                 qPrintable(QStringLiteral("image %1: ").arg(i) + reader.errorString()));
    }
}

void TestAssetNames::everyResourceIsInTheTable()
{
    QSet<QString> listed;
    for (const assets::AssetName &entry : assets::assetNames()) {
        // Inserting a repeated path would leave the set unchanged, so duplicates are caught before
        // the insert.
        QVERIFY2(!listed.contains(entry.resourcePath), entry.resourcePath);
        listed.insert(entry.resourcePath);
    }
    QSet<QString> compiled;
    for (QDirIterator it(":/assets", QDir::Files); it.hasNext();)
        compiled.insert(it.next());
    // Equality fails both for a file without an entry and for an entry without a file.
    QCOMPARE(compiled, listed);
}

void TestAssetNames::lookUpByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("icon") << "FolderStarIcon"
                          << ":/assets/FolderStarIcon.ico";
    QTest::newRow("bitmap") << "SilverPillOver"
                            << ":/assets/SilverPillOver.bmp";
    QTest::newRow("jpeg") << "PanelBackground"
                          << ":/assets/PanelBackground.jpg";
    // This is the beginning of a real name, so a look-up by prefix would wrongly find a path.
    QTest::newRow("unknown") << "FolderStar" << QString();
    QTest::newRow("file name is not a name") << "FolderStarIcon.ico" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestAssetNames::lookUpByName()
{
    QFETCH(QString, name);
    QFETCH(QString, path);

    QCOMPARE(assets::assetPath(name), path);
}

QTEST_GUILESS_MAIN(TestAssetNames)
#include "tst_assetnames.moc"
