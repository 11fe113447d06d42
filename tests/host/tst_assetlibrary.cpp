// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <assetlibrary.h>
#include <assetnames.h>
#include <decodedimage.h>

#include <QTest>

using corvanta::PictureAsset;

class AssetLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreTheirFiles_data();
    void picturesAreTheirFiles();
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
    QVERIFY(asset.isSameAs(library.picture(name)));
    const PictureAsset file = PictureAsset::fromFile(name, assets::assetPath(name));
    QCOMPARE(asset.name(), name);
    QCOMPARE(asset.form(), file.form());
    QCOMPARE(asset.images().size(), file.images().size());
    for (qsizetype i = 0; i < file.images().size(); ++i)
        QCOMPARE(asset.images()[i], file.images()[i]);
}

void AssetLibraryTest::decodedBytes_data()
{
    QImage image(5, 3, QImage::Format_RGB32); // lines of 20 bytes
    image.fill(Qt::red);
    image.setPixel(4, 2, qRgb(1, 2, 3));
    const QByteArray good = assets::encodeDecodedImage(image);
    const auto withWord = [&](int word, qint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + word * 4, &value, 4);
        return bytes;
    };

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected"); // null: refused
    QTest::newRow("whole") << good << image;
    QTest::newRow("empty") << QByteArray() << QImage();
    QTest::newRow("header cut short") << good.left(12) << QImage();
    QTest::newRow("a line short") << good.chopped(20) << QImage();
    QTest::newRow("a byte over") << good + '\0' << QImage();
    QTest::newRow("no width") << withWord(0, 0) << QImage();
    QTest::newRow("negative height") << withWord(1, -3) << QImage();
    QTest::newRow("lines narrower than pixels") << withWord(2, 16) << QImage();
    QTest::newRow("invalid format") << withWord(3, QImage::Format_Invalid) << QImage();
    QTest::newRow("unknown format") << withWord(3, QImage::NImageFormats) << QImage();
}

void AssetLibraryTest::decodedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    // Unaligned too: rcc promises no alignment, and the image then takes a copy.
    for (const int offset : {0, 1}) {
        const QByteArray shifted = QByteArray(offset, '\0') + bytes;
        const QImage decoded = assets::decodedImage(QByteArrayView(shifted).sliced(offset));
        QCOMPARE(decoded.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(decoded, expected);
    }
}

QTEST_GUILESS_MAIN(AssetLibraryTest)
#include "tst_assetlibrary.moc"
