// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "settingscodec.h"

#include <assetlibrary.h>

#include <QBuffer>
#include <QImage>

#include <cstring>

namespace fuzz {
namespace {

// Turns raw fuzz bytes into a settings record with its display state, and turns a record back into
// such bytes. Reader hands out values from the front of the buffer and latches a failure flag when
// the bytes run out, so decode can read a whole entry, pictures included, and test the flag once
// before storing it. Writer builds the same layout for encode. The two directions agree only while
// the order of knownNames, the case numbers in decode and the order of the alternatives in
// SettingValue stay in step.
class Reader
{
public:
    Reader(const uchar *data, size_t size) : m_data(data), m_left(size) {}
    bool atEnd() const { return m_left == 0; }
    bool ok() const { return m_ok; }

    // A short read uses up whatever is left and returns a zero value, so atEnd turns true and the
    // caller's loop ends. Taking exactly the last bytes leaves ok() true. The copy goes through
    // memcpy because m_data may stand at any alignment.
    template <typename T> T take()
    {
        T value{};
        if (m_left < sizeof(T)) {
            m_ok = false;
            m_left = 0;
            return value;
        }
        std::memcpy(&value, m_data, sizeof(T)); // little-endian host
        m_data += sizeof(T);
        m_left -= sizeof(T);
        return value;
    }
    QByteArray bytes(size_t n)
    {
        // A short buffer yields the bytes there are, but ok() is false from then on, so decode
        // drops the entry they belong to.
        if (m_left < n) {
            m_ok = false;
            n = m_left;
        }
        QByteArray out(reinterpret_cast<const char *>(m_data), qsizetype(n));
        m_data += n;
        m_left -= n;
        return out;
    }
    QString string()
    {
        // The length counts UTF-16 units, not bytes: a length of 3 takes 6 bytes. If the buffer
        // ends on half a unit, the division below leaves the odd byte out.
        const auto length = take<quint16>();
        const QByteArray units = bytes(size_t(length) * 2);
        return QString(reinterpret_cast<const QChar *>(units.constData()), units.size() / 2);
    }

private:
    const uchar *m_data;
    size_t m_left;
    bool m_ok = true;
};

class Writer
{
public:
    // The type of the argument alone decides how many bytes are written, which is why callers cast
    // to the exact width that decode takes.
    template <typename T> void put(T value)
    {
        m_out.append(reinterpret_cast<const char *>(&value), sizeof(T));
    }
    void string(const QString &s)
    {
        put(quint16(s.size()));
        m_out.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    }
    QByteArray result() const { return m_out; }

private:
    QByteArray m_out;
};

corvanta::PictureAsset picture(Reader &in, host::AssetLibrary *assets)
{
    using corvanta::PictureAsset;
    // The remainder gives every byte value a meaning. Ways 0 and 2 return early and read no asset
    // form byte; the others read it after their images.
    const auto how = in.take<quint8>() % 5;
    QList<QImage> images;
    switch (how) {
    case 0:
        return PictureAsset();
    case 1:
        break;
    case 2: {
        const QString name = in.string();
        return assets ? assets->picture(name) : PictureAsset();
    }
    case 3: {
        const int count = in.take<quint8>() % 4;
        // At most three images. The loop stops at the first short read; the picture is still
        // returned, but decode discards it.
        for (int i = 0; i < count && in.ok(); ++i) {
            const QByteArray file = in.bytes(in.take<quint16>());
            images << QImage::fromData(file); // truncated or corrupt files give null images
        }
        break;
    }
    case 4: {
        const int count = in.take<quint8>() % 4;
        for (int i = 0; i < count && in.ok(); ++i) {
            const int width = in.take<quint16>() % 4097, height = in.take<quint16>() % 4097;
            const auto format = QImage::Format(in.take<quint8>() % QImage::NImageFormats);
            const auto fill = in.take<quint8>();
            // Bounds the memory one image can take: 1024 x 1024 is exactly the limit and passes,
            // 4096 x 4096 does not. A refused image still adds a null one, so the list keeps its
            // announced length.
            if (format == QImage::Format_Invalid || qint64(width) * height > 1 << 20) {
                images << QImage();
                continue;
            }
            QImage image(width, height, format);
            // A width or height of 0 gives a null image, which has nothing to fill. The fill byte
            // is repeated in all four bytes of the value: 0x7F becomes 0x7F7F7F7F.
            if (!image.isNull())
                image.fill(uint(fill) * 0x01010101u); // indexed images keep no colour table
            images << image;
        }
        break;
    }
    }
    const auto form = PictureAsset::Form(in.take<quint8>() % 3);
    return PictureAsset(QStringLiteral("fuzz"), form, images);
}

} // namespace

const QStringList &knownNames()
{
    // The position of a name is its byte in the encoded form, so inserting or moving one changes
    // what existing inputs mean. There are 48 names, and the 240 byte values below 0xF0 give each
    // of them five.
    static const QStringList names =
        QString::fromLatin1(
            "_extentx _extenty caption font transparentcolor appearance appearancethemes "
            "appearancemode backcolor backcolorover backcolordown backcolorfocus "
            "backcolordisabled forecolor forecolorover forecolordown forecolorfocus "
            "forecolordisabled bordercolor borderwidth borderdrawevent maskcolor "
            "captionposition captionalignment captioneffect captioneffectevent picture "
            "pictureover picturedown picturefocus picturedisabled dropdownpicture dropdownwidth "
            "picturealignment pictureoffsetx pictureoffsety pictureovereffect picturedowneffect "
            "picturefocuseffect picturedisabledeffect depthmode depthevent showfocus "
            "tooltipstyle tooltiptitle tooltipicon tooltipbackcolor tooltipforecolor")
            .split(u' ');
    return names;
}

Input decode(const uchar *data, size_t size, host::AssetLibrary *assets)
{
    Reader in(data, size);
    Input input;
    // Empty input is valid: the three state bytes read as zero, giving a 2 x 1 size with no
    // entries.
    const auto flags = in.take<quint8>();
    input.hovered = flags & 1;
    input.pressed = flags & 2;
    input.overDropDown = flags & 4;
    input.disabled = flags & 8;
    input.value = flags & 16;
    input.rightToLeft = flags & 32;
    input.palette = flags >> 6;
    // Width is even, from 2 to 512; height runs from 1 to 129. Bytes 49 and 69 give 100 x 36.
    const int width = (in.take<quint8>() + 1) * 2, height = (in.take<quint8>() + 1) / 2 + 1;
    input.size = QSize(width, height);

    while (!in.atEnd()) {
        const auto nameByte = in.take<quint8>();
        QString name;
        if (nameByte < 0xF0)
            name = knownNames().at(nameByte % knownNames().size());
        else
            name = QString::fromLatin1(in.bytes(in.take<quint8>()));
        corvanta::SettingValue value;
        // The case numbers must follow the order of the alternatives in SettingValue, because
        // encode writes the variant's index here.
        switch (in.take<quint8>() % 6) {
        case 0:
            value = in.take<qint32>();
            break;
        case 1:
            value = in.take<qint16>();
            break;
        case 2:
            value = in.take<quint8>() != 0;
            break;
        case 3:
            value = in.string();
            break;
        case 4: {
            corvanta::FontSpec font;
            font.name = in.string();
            font.size = in.take<double>();
            font.weight = in.take<qint32>();
            const auto styles = in.take<quint8>();
            font.italic = styles & 1;
            font.underline = styles & 2;
            font.strikethrough = styles & 4;
            font.charset = in.take<qint32>();
            value = font;
            break;
        }
        default:
            value = picture(in, assets);
            break;
        }
        // Tested before the entry is stored, so a cut-off entry never reaches the record while
        // those before it stay.
        if (!in.ok())
            break;
        input.settings.set(name, std::move(value));
    }
    return input;
}

QByteArray encode(const corvanta::ButtonSettings &settings, QSize size)
{
    Writer out;
    out.put(quint8(0));
    // Inverts the arithmetic in decode: 100 x 36 gives bytes 49 and 69. An odd width comes back
    // one pixel smaller, and the clamp keeps sizes outside decode's range within a byte.
    out.put(quint8(qBound(0, size.width() / 2 - 1, 255)));
    out.put(quint8(qBound(0, (size.height() - 1) * 2 - 1, 255)));
    for (const auto &entry : settings.entries()) {
        const qsizetype known = knownNames().indexOf(entry.name);
        if (known >= 0) {
            out.put(quint8(known));
        } else {
            out.put(quint8(0xF0));
            const QByteArray name = entry.name.toLatin1();
            out.put(quint8(name.size()));
            for (char c : name)
                out.put(c);
        }
        out.put(quint8(entry.value.index()));
        std::visit(
            [&](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    out.put(quint8(v));
                } else if constexpr (std::is_same_v<T, QString>) {
                    out.string(v);
                } else if constexpr (std::is_same_v<T, corvanta::FontSpec>) {
                    out.string(v.name);
                    out.put(v.size);
                    out.put(qint32(v.weight));
                    // The shifts bind tighter than the ors, so the bits are 1, 2 and 4, as decode
                    // tests them.
                    out.put(quint8(v.italic | v.underline << 1 | v.strikethrough << 2));
                    out.put(qint32(v.charset));
                } else if constexpr (std::is_same_v<T, corvanta::PictureAsset>) {
                    // Only the name is kept, so decoding needs an asset library to get the picture
                    // back; a picture without a name is written as the null one.
                    out.put(quint8(v.name().isEmpty() ? 0 : 2));
                    if (!v.name().isEmpty())
                        out.string(v.name());
                } else {
                    out.put(v);
                }
            },
            entry.value);
    }
    return out.result();
}

} // namespace fuzz
