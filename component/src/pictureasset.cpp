// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <corvanta/pictureasset.h>

#include <QImageReader>

#include <cstdlib>
#include <mutex>

namespace corvanta {

// A picture from a file is read on first use: the window holds some twenty pictures, and
// only two of them show in its first frame. Hidden: a member of an exported class, but no
// part of the library's interface.
struct Q_DECL_HIDDEN PictureAsset::Body
{
    QString name;
    QString path; // empty when the images were given
    // Mutable, like form and images, because the const loaded() fills them in on first use.
    mutable std::once_flag read;
    mutable Form form = Form::Bitmap;
    mutable QList<QImage> images;

    const Body &loaded() const
    {
        // Concurrent first users wait here until one of them has read the file. A failed read also
        // sets the flag, so it is not tried again. Images that were given need no reading.
        if (!path.isEmpty())
            std::call_once(read, [this] { readFile(); });
        return *this;
    }

    void readFile() const
    {
        QImageReader reader(path);
        const QByteArray format = reader.format().toLower();
        form = format == "ico"                       ? Form::Icon
               : format == "jpeg" || format == "jpg" ? Form::Jpeg
                                                     : Form::Bitmap;
        // imageCount() can be 0 for a format that does not report one, so at least one read is
        // tried. With a count of 3, the first image is read directly and the other two after a
        // jump.
        for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
            if (i > 0 && !reader.jumpToNextImage())
                break;
            QImage image = reader.read();
            // An image that fails to decode is skipped; if all fail, the list stays empty and
            // isNull() is true.
            if (!image.isNull())
                images << image;
        }
    }
};

PictureAsset::PictureAsset() = default;

PictureAsset::PictureAsset(QString name, Form form, QList<QImage> images)
{
    auto body = std::make_shared<Body>();
    body->name = std::move(name);
    body->form = form;
    body->images = std::move(images);
    m_body = std::move(body);
}

// Only stores the path: a missing file shows up later, as isNull().
PictureAsset PictureAsset::fromFile(const QString &name, const QString &path)
{
    auto body = std::make_shared<Body>();
    body->name = name;
    body->path = path;
    PictureAsset asset;
    asset.m_body = std::move(body);
    return asset;
}

bool PictureAsset::isNull() const
{
    return !m_body || m_body->loaded().images.isEmpty();
}

QString PictureAsset::name() const
{
    return m_body ? m_body->name : QString();
}

PictureAsset::Form PictureAsset::form() const
{
    return m_body ? m_body->loaded().form : Form::Bitmap;
}

const QList<QImage> &PictureAsset::images() const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const QList<QImage> none;
    return m_body ? m_body->loaded().images : none;
}

bool PictureAsset::isSameAs(const PictureAsset &other) const
{
    // Compares identity, not pixels: two assets made separately from one path differ, two default
    // ones are the same.
    return m_body == other.m_body;
}

QImage PictureAsset::bestImage(int extent) const
{
    const QImage *best = nullptr;
    int bestDistance = 0;
    for (const QImage &image : images()) {
        if (image.isNull())
            continue;
        const int side = qMax(image.width(), image.height());
        const int distance = std::abs(side - extent);
        // With sides 16 and 32 and extent 24, both are 8 away and the deeper image wins; at equal
        // depth the earlier one stays.
        if (!best || distance < bestDistance ||
            (distance == bestDistance && image.depth() > best->depth())) {
            best = &image;
            bestDistance = distance;
        }
    }
    return best ? *best : QImage();
}

} // namespace corvanta
