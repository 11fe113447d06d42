// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// Pictures as settings records and buttons hold them.
#pragma once

#include <corvanta/global.h>

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace corvanta {

/// An image held by the controls that name it: a multi-size icon, a bitmap or a JPEG.
/// Copies share one immutable body, so one asset named by several settings or buttons is
/// the same object, loaded once; isSameAs() tells whether two handles share a body.
class CORVANTA_EXPORT PictureAsset
{
public:
    /// The kind of file the picture comes from.
    enum class Form
    {
        Icon,   ///< A multi-size icon (.ico).
        Bitmap, ///< A bitmap (.bmp).
        Jpeg    ///< A JPEG (.jpg).
    };

    PictureAsset(); ///< The null picture.
    /// A picture named name.
    /// \param name the name
    /// \param form its kind
    /// \param images every image of an icon (any order), or the one image of a bitmap or JPEG.
    PictureAsset(QString name, Form form, QList<QImage> images);

    /// Every image of an .ico, .bmp or .jpg file (also from Qt resources), read when the
    /// picture is first used; a file that cannot be read gives a picture with no images,
    /// never a failure.
    static PictureAsset fromFile(const QString &name, const QString &path);

    bool isNull() const;                            ///< True for the null picture.
    QString name() const;                           ///< The name the picture was made with.
    Form form() const;                              ///< The kind of file.
    const QList<QImage> &images() const;            ///< Every image, loaded on first use.
    bool isSameAs(const PictureAsset &other) const; ///< True when both handles share one body.

    /// The image whose size is nearest to extent device pixels (largest square side), taking
    /// the deepest image among those of equal size; a null image when there is none.
    QImage bestImage(int extent) const;

private:
    struct Body;
    std::shared_ptr<const Body> m_body;
};

} // namespace corvanta
