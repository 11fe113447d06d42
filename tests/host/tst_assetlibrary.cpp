// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <assetlibrary.h>
#include <assetnames.h>

#include <QTest>

using corvanta::PictureAsset;

class AssetLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void readAheadGivesTheSamePicture_data();
    void readAheadGivesTheSamePicture();
    void readingAheadAgainWaitsForTheFirst();
};

void AssetLibraryTest::readAheadGivesTheSamePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("askedBefore"); // picture(name) already handed out
    QTest::newRow("jpeg") << "PanelBackground" << false;
    QTest::newRow("jpeg handed out before") << "PanelBackground" << true;
    QTest::newRow("icon") << "FolderStarIcon" << false;
    QTest::newRow("bitmap") << "AquaPill" << false;
    QTest::newRow("no such picture") << "NoSuchPicture" << false;
}

void AssetLibraryTest::readAheadGivesTheSamePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, askedBefore);
    host::AssetLibrary library;
    const PictureAsset before = askedBefore ? library.picture(name) : PictureAsset();
    library.readAhead(name);
    // Asked at once: the first use may come while the worker still decodes.
    const PictureAsset asset = library.picture(name);
    QVERIFY(!askedBefore || asset.isSameAs(before));
    QVERIFY(asset.isSameAs(library.picture(name)));
    QCOMPARE(asset.name(), name);

    const QString path = assets::assetPath(name);
    const PictureAsset fresh = path.isEmpty() ? PictureAsset() : PictureAsset::fromFile(name, path);
    QCOMPARE(asset.images().size(), fresh.images().size());
    for (qsizetype i = 0; i < fresh.images().size(); ++i)
        QCOMPARE(asset.images()[i], fresh.images()[i]);
    QCOMPARE(asset.isNull(), path.isEmpty());
    if (!path.isEmpty())
        QCOMPARE(asset.form(), fresh.form());
}

void AssetLibraryTest::readingAheadAgainWaitsForTheFirst()
{
    // Two reads ahead and the library's end while one may still run: each picture is read
    // once and whole.
    PictureAsset background, icon;
    {
        host::AssetLibrary library;
        library.readAhead(QStringLiteral("PanelBackground"));
        library.readAhead(QStringLiteral("FolderStarIcon"));
        background = library.picture(QStringLiteral("PanelBackground"));
        icon = library.picture(QStringLiteral("FolderStarIcon"));
    }
    QCOMPARE(background.images().size(), 1);
    QCOMPARE(background.images().first().size(), QSize(550, 277));
    QVERIFY(icon.images().size() > 1);
}

QTEST_GUILESS_MAIN(AssetLibraryTest)
#include "tst_assetlibrary.moc"
