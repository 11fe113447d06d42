#include <corvanta/pictureasset.h>

#include <QImageReader>

#include <cstdlib>

namespace corvanta {

struct PictureAsset::Body
{
    QString name;
    Form form;
    QList<QImage> images;
};

PictureAsset::PictureAsset() = default;

PictureAsset::PictureAsset(QString name, Form form, QList<QImage> images)
    : m_body(std::make_shared<const Body>(Body{std::move(name), form, std::move(images)}))
{
}

PictureAsset PictureAsset::fromFile(const QString &name, const QString &path)
{
    QImageReader reader(path);
    const QByteArray format = reader.format().toLower();
    const Form form = format == "ico"                       ? Form::Icon
                      : format == "jpeg" || format == "jpg" ? Form::Jpeg
                                                            : Form::Bitmap;
    QList<QImage> images;
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        QImage image = reader.read();
        if (!image.isNull())
            images << image;
    }
    return PictureAsset(name, form, images);
}

bool PictureAsset::isNull() const
{
    return !m_body || m_body->images.isEmpty();
}

QString PictureAsset::name() const
{
    return m_body ? m_body->name : QString();
}

PictureAsset::Form PictureAsset::form() const
{
    return m_body ? m_body->form : Form::Bitmap;
}

const QList<QImage> &PictureAsset::images() const
{
    static const QList<QImage> none;
    return m_body ? m_body->images : none;
}

bool PictureAsset::isSameAs(const PictureAsset &other) const
{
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
        if (!best || distance < bestDistance ||
            (distance == bestDistance && image.depth() > best->depth())) {
            best = &image;
            bestDistance = distance;
        }
    }
    return best ? *best : QImage();
}

} // namespace corvanta
