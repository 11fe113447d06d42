// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <assetlibrary.h>
#include <assetnames.h>
#include <decodedimage.h>

#include <QTest>

using corvanta::PictureAsset;

// Checks that pictures and window icon images decoded at build time still equal what their files
// decode to, and that the reader of the decoded form accepts well-formed bytes and refuses damaged
// ones. The picture test runs once per name in the asset list, so a new asset is covered without a
// change here. The byte tests start from one good encoding and spoil it in a different way in each
// row.
class AssetLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreTheirFiles_data();
    void picturesAreTheirFiles();
    void windowIconIsItsFile();
    void decodedBytes_data();
    void decodedBytes();
};

void AssetLibraryTest::picturesAreTheirFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const assets::AssetName &asset : assets::assetNames())
        QTest::newRow(asset.name) << QString::fromLatin1(asset.name);
}

void AssetLibraryTest::picturesAreTheirFiles()
{
    // A picture decoded when the program was built must be the one its file decodes to now.
    QFETCH(QString, name);
    host::AssetLibrary library;
    const PictureAsset asset = library.picture(name);
    // Asking twice for one name must give pictures that count as the same asset.
    QVERIFY(asset.isSameAs(library.picture(name)));
    const PictureAsset file = PictureAsset::fromFile(name, assets::assetPath(name));
    QCOMPARE(asset.name(), name);
    QCOMPARE(asset.form(), file.form());
    // Comparing the counts first keeps the index into the library's images in range.
    QCOMPARE(asset.images().size(), file.images().size());
    for (qsizetype i = 0; i < file.images().size(); ++i)
        QCOMPARE(asset.images()[i], file.images()[i]);
}

void AssetLibraryTest::windowIconIsItsFile()
{
    // The window icon's images decoded at build time are those the file gives now.
    const QString name = QStringLiteral("ProgramIcon");
    const QList<QImage> decoded = assets::decodedImages(assets::decodedWindowIconPath(name));
    const QList<QImage> file = assets::iconImagesBySize(assets::assetPath(name));
    QCOMPARE(decoded.size(), 3); // 16, 32 and 48 px
    // The lists are compared in order, so the stored images must follow the order iconImagesBySize
    // gives.
    QCOMPARE(decoded, file);
}

void AssetLibraryTest::decodedBytes_data()
{
    QImage image(5, 3, QImage::Format_RGB32); // lines of 20 bytes
    image.fill(Qt::red);
    // One odd pixel in the last corner makes a shifted or shortened copy differ from the plain
    // fill.
    image.setPixel(4, 2, qRgb(1, 2, 3));
    QImage other(2, 2, QImage::Format_ARGB32);
    other.fill(Qt::transparent);
    const QByteArray good = assets::encodeDecodedImages({image});
    // Overwrites one 32-bit word of the header: word 0 is the width, 1 the height, 2 the bytes per
    // line and 3 the format.
    const auto withWord = [&](int word, qint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + word * 4, &value, 4);
        return bytes;
    };
    using Images = QList<QImage>;

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Images>("expected"); // none: refused
    QTest::newRow("one") << good << Images{image};
    QTest::newRow("two") << assets::encodeDecodedImages({image, other}) << Images{image, other};
    QTest::newRow("empty") << QByteArray() << Images{};
    // Twelve bytes hold three of the four header words, so the format is missing.
    QTest::newRow("header cut short") << good.left(12) << Images{};
    QTest::newRow("a line short") << good.chopped(20) << Images{};
    QTest::newRow("a byte over") << good + '\0' << Images{};
    // One bad image refuses the whole list; the intact first image is not returned.
    QTest::newRow("second image cut short")
        << assets::encodeDecodedImages({image, other}).chopped(1) << Images{};
    QTest::newRow("no width") << withWord(0, 0) << Images{};
    QTest::newRow("negative height") << withWord(1, -3) << Images{};
    // Five pixels of 4 bytes need 20 bytes, so a line of 16 cannot hold them.
    QTest::newRow("lines narrower than pixels") << withWord(2, 16) << Images{};
    QTest::newRow("invalid format") << withWord(3, QImage::Format_Invalid) << Images{};
    QTest::newRow("unknown format") << withWord(3, QImage::NImageFormats) << Images{};
}

void AssetLibraryTest::decodedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QImage>, expected);
    // Unaligned too: rcc promises no alignment, and the images then take copies.
    for (const int offset : {0, 1}) {
        // The padding byte moves the data by one and is sliced off again. The array stays alive
        // through the comparison, since aligned images may refer to its bytes.
        const QByteArray shifted = QByteArray(offset, '\0') + bytes;
        QCOMPARE(assets::decodedImages(QByteArrayView(shifted).sliced(offset)), expected);
    }
}

QTEST_GUILESS_MAIN(AssetLibraryTest)
#include "tst_assetlibrary.moc"
