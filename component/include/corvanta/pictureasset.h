#pragma once

#include <corvanta/global.h>

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace corvanta {

// An image held by the controls that name it: a multi-size icon, a bitmap or a JPEG.
// Copies share one immutable body, so one asset named by several settings or buttons is
// the same object, loaded once; isSameAs() tells whether two handles share a body.
class CORVANTA_EXPORT PictureAsset
{
public:
    enum class Form
    {
        Icon,
        Bitmap,
        Jpeg
    };

    PictureAsset(); // the null picture
    // images: every image of an icon (any order), or the one image of a bitmap or JPEG.
    PictureAsset(QString name, Form form, QList<QImage> images);

    // Every image of an .ico, .bmp or .jpg file (also from Qt resources), read when the
    // picture is first used; a file that cannot be read gives a picture with no images,
    // never a failure.
    static PictureAsset fromFile(const QString &name, const QString &path);

    bool isNull() const;
    QString name() const;
    Form form() const;
    const QList<QImage> &images() const;
    bool isSameAs(const PictureAsset &other) const;

    // The image whose size is nearest to extent device pixels (largest square side), taking
    // the deepest image among those of equal size; a null image when there is none.
    QImage bestImage(int extent) const;

private:
    struct Body;
    std::shared_ptr<const Body> m_body;
};

} // namespace corvanta
