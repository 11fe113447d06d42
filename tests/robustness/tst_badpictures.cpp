// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Pictures a button may be handed that are null, empty, truncated, corrupt or of an unusual
// format or size: every style draws what it can in every state, and nothing crashes.

#include <corvanta/corvantav1.h>

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using corvanta::Corvantav1;
using corvanta::PictureAsset;

// QTest stores table cells by metatype; this declaration backs the "picture" column and its
// QFETCH.
Q_DECLARE_METATYPE(PictureAsset)

namespace {

// Builds a test image holding one raw pixel value, which each format reads its own way: 0x5a is
// blue 90 in an opaque RGB32 image, the same blue at alpha 0, so fully transparent, in ARGB32, and
// index 0 in Format_Mono, where only the lowest bit counts.
QImage filled(int w, int h, QImage::Format format)
{
    QImage image(w, h, format);
    // A new QImage has uninitialised pixels; the fill makes each run draw the same thing.
    image.fill(0x5a);
    return image;
}

// Encodes a valid 32x32 BMP in memory. Its pixel data is far longer than its header, so the half
// that the "truncated .bmp" row keeps still announces a full size and then runs out of rows.
QByteArray bitmapBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(32, 32, QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

// Goes through a real file so that the row exercises PictureAsset::fromFile and whatever it makes
// of bad contents. The file name doubles as the asset's first argument, and each caller passes a
// different one, so no row overwrites another's file.
PictureAsset fromBytes(const QTemporaryDir &dir, const QString &file, const QByteArray &bytes)
{
    const QString path = dir.filePath(file);
    QFile f(path);
    // An empty array passes this check, since write() returns 0 and the size is 0. A short write
    // ends the whole run, because the row would otherwise test a different file from the one it
    // names.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes the buffered bytes before fromFile opens the same path.
    f.close();
    return PictureAsset::fromFile(file, path);
}

// An icon directory that promises a 256x256 image at an offset past the end of the file.
QByteArray corruptIcon()
{
    // The explicit lengths are needed because the data holds zero bytes: built from a bare
    // literal, this array would end at the first of them and be empty. The pieces add up to 6 + 8
    // + 4 + 4 + 4 = 26 bytes.
    QByteArray ico("\0\0\1\0\1\0", 6);                                    // one image
    ico += QByteArray("\0\0\0\0\1\0\x20\0", 8);                           // 256x256, 32 bpp
    ico += QByteArray("\xff\xff\0\0", 4) + QByteArray("\x00\x10\0\0", 4); // size, offset
    ico += QByteArray("\x28\0\0\0", 4);                                   // a header, cut
    return ico;
}

} // namespace

class BadPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsWhatItCan_data();
    void drawsWhatItCan();

private:
    // QTest runs initTestCase before it asks for the data rows, so the directory has been checked
    // by the time fromBytes writes to it. The host window is shared by all rows; each row adds its
    // own button and takes it away again.
    QTemporaryDir m_dir;
    QWidget m_host;
};

void BadPicturesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_host.resize(300, 120);
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
}

// Crosses 6 appearances with 15 pictures and 7 states, which gives 630 rows. A new picture
// therefore costs 42 more.
void BadPicturesTest::drawsWhatItCan_data()
{
    QTest::addColumn<int>("appearance"); // -1: no entry, the default style
    QTest::addColumn<PictureAsset>("picture");
    QTest::addColumn<QString>("state");

    const QByteArray bmp = bitmapBytes();
    QImage noPalette(16, 16, QImage::Format_Indexed8); // indices into an empty colour table
    noPalette.fill(7);
    const std::pair<const char *, PictureAsset> pictures[] = {
        {"null", PictureAsset()},
        {"no images", PictureAsset(QStringLiteral("empty"), PictureAsset::Form::Bitmap, {})},
        {"null image", PictureAsset(QStringLiteral("n"), PictureAsset::Form::Bitmap, {QImage()})},
        {"icon of null and tiny images",
         PictureAsset(QStringLiteral("i"), PictureAsset::Form::Icon,
                      {QImage(), filled(1, 1, QImage::Format_ARGB32), QImage()})},
        {"1x1", PictureAsset(QStringLiteral("p"), PictureAsset::Form::Bitmap,
                             {filled(1, 1, QImage::Format_RGB32)})},
        {"4000x10", PictureAsset(QStringLiteral("w"), PictureAsset::Form::Bitmap,
                                 {filled(4000, 10, QImage::Format_RGB32)})},
        {"10x4000 icon", PictureAsset(QStringLiteral("t"), PictureAsset::Form::Icon,
                                      {filled(10, 4000, QImage::Format_ARGB32)})},
        {"Format_Mono", PictureAsset(QStringLiteral("m"), PictureAsset::Form::Bitmap,
                                     {filled(24, 24, QImage::Format_Mono)})},
        {"Indexed8 without palette",
         PictureAsset(QStringLiteral("x"), PictureAsset::Form::Bitmap, {noPalette})},
        {"Alpha8", PictureAsset(QStringLiteral("a"), PictureAsset::Form::Bitmap,
                                {filled(20, 20, QImage::Format_Alpha8)})},
        {"Grayscale16", PictureAsset(QStringLiteral("g"), PictureAsset::Form::Jpeg,
                                     {filled(20, 20, QImage::Format_Grayscale16)})},
        {"RGBA64 icon", PictureAsset(QStringLiteral("r"), PictureAsset::Form::Icon,
                                     {filled(16, 16, QImage::Format_RGBA64)})},
        {"truncated .bmp", fromBytes(m_dir, QStringLiteral("cut.bmp"), bmp.left(bmp.size() / 2))},
        {"empty .bmp file", fromBytes(m_dir, QStringLiteral("empty.bmp"), {})},
        {"corrupt .ico", fromBytes(m_dir, QStringLiteral("corrupt.ico"), corruptIcon())},
    };
    const char *states[] = {"normal",   "over",    "down",          "focus",
                            "disabled", "toggled", "drop-down over"};
    for (int appearance : {-1, 0, 1, 2, 4, 5}) {
        for (const auto &[name, picture] : pictures) {
            for (const char *state : states)
                QTest::addRow("style %d, %s, %s", appearance, name, state)
                    << appearance << picture << QString::fromLatin1(state);
        }
    }
}

void BadPicturesTest::drawsWhatItCan()
{
    QFETCH(int, appearance);
    QFETCH(PictureAsset, picture);
    QFETCH(QString, state);

    corvanta::ButtonSettings settings{{QStringLiteral("caption"), QStringLiteral("Picture")},
                                      {QStringLiteral("maskcolor"), qint32(0x00FFFFFF)}};
    if (appearance >= 0)
        settings.set(QStringLiteral("appearance"), qint32(appearance));
    // The same picture fills all five slots, so whichever one a style reads in a given state, it
    // meets the bad picture.
    for (const char *name :
         {"picture", "pictureover", "picturedown", "picturefocus", "picturedisabled"})
        settings.set(QString::fromLatin1(name), picture);
    // The mode has to be in the settings before create(); the setValue(true) that toggles the
    // button comes only after it is shown.
    if (state == QLatin1String("toggled"))
        settings.set(QStringLiteral("appearancemode"), qint32(1));
    if (state == QLatin1String("drop-down over")) {
        settings.set(QStringLiteral("appearancemode"), qint32(2));
        settings.set(QStringLiteral("dropdownpicture"), picture);
    }
    QString error;
    // The button has two possible owners, the host as parent and this pointer. The pointer wins:
    // destroying a child takes it off its parent's list, so the host never deletes it again and
    // the next row starts with an empty host.
    std::unique_ptr<Corvantav1> button(Corvantav1::create(settings, &m_host, &error));
    QVERIFY2(button, qPrintable(error));
    button->setGeometry(10, 10, 160, 60);
    button->show();

    const QPoint centre = button->rect().center();
    // "normal" matches no branch and leaves the button as it was shown.
    if (state == QLatin1String("over"))
        QTest::mouseMove(button.get(), centre);
    else if (state == QLatin1String("down"))
        QTest::mousePress(button.get(), Qt::LeftButton, {}, centre);
    else if (state == QLatin1String("focus"))
        button->setFocus();
    else if (state == QLatin1String("disabled"))
        button->setEnabled(false);
    else if (state == QLatin1String("toggled"))
        button->setValue(true);
    else if (state == QLatin1String("drop-down over"))
        QTest::mouseMove(button.get(), button->dropDownRect().center());

    const QImage image = button->grab().toImage();
    // The grab is in device pixels: at a ratio of 2, the 160x60 button gives a 320x120 image.
    QCOMPARE(image.size(), button->size() * button->devicePixelRatio());
    // Something is drawn: the face, the caption, whatever of the picture there is. A shaped
    // button draws only inside its shape, which a tiny picture makes tiny.
    if (button->mask().isEmpty()) {
        // Compares every second pixel in both directions with the centre one and stops at the
        // first that differs. Only a full scan without a difference, 80 x 30 samples at a ratio of
        // 1, counts as nothing drawn.
        const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
        bool uniform = true;
        for (int y = 0; y < image.height() && uniform; y += 2) {
            for (int x = 0; x < image.width() && uniform; x += 2)
                uniform = image.pixel(x, y) == first;
        }
        QVERIFY2(!uniform, "nothing drawn");
    }
    // QTest remembers held mouse buttons from one row to the next, so the press must be paired
    // with a release while the button still exists.
    if (state == QLatin1String("down"))
        QTest::mouseRelease(button.get(), Qt::LeftButton, {}, centre);
}

QTEST_MAIN(BadPicturesTest)
#include "tst_badpictures.moc"
