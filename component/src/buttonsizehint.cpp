// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "buttonsizehint.h"

#include "paint/contentlayout.h"
#include "paint/metrics.h"
#include "paint/picturecache.h"
#include "paint/stylepainter.h"

#include <QFontMetrics>

namespace corvanta {

namespace {
// Room around the content of a push button of the usual proportions.
constexpr int horizontalMargin = 11;
constexpr int verticalMargin = 6;
} // namespace

QSize buttonSizeHint(const ButtonOptions &o, const QString &caption, const QFont &font,
                     bool minimum)
{
    const QFontMetrics fm(font);
    const QSize text =
        caption.isEmpty()
            ? QSize(0, fm.height())
            : fm.boundingRect(QRect(0, 0, 0xffff, 0xffff), Qt::TextShowMnemonic, caption).size();
    // Buttons of a usual height draw an icon's small image.
    const QSize picture = pictureSize(o.pictures.normal, Metrics::smallIcon);
    const StylePainter &style = stylePainter(o.style);

    QSize content = text;
    if (!picture.isEmpty()) {
        const int spacing = caption.isEmpty() ? 0 : Metrics::spacing;
        if (style.pictureIsFace())
            content = content.expandedTo(picture);
        else if (cellColumn(o.pictureAlignment) == 1)
            content = QSize(qMax(picture.width(), text.width()),
                            picture.height() + spacing + text.height());
        else
            content = QSize(picture.width() + spacing + text.width(),
                            qMax(picture.height(), text.height()));
    }
    // An effect copy or the depth shift reaches a pixel past the text.
    if (o.captionEffect != CaptionEffect::None || o.depthMode != DepthMode::CaptionAndPicture)
        content += QSize(Metrics::effectOffset, Metrics::effectOffset);

    const int dropDown = o.dropDown ? o.dropDownWidth : 0;
    // A shaped button is its picture, with no frame around it.
    if (style.pictureIsFace() && !picture.isEmpty())
        return content + QSize(dropDown, 0);
    const int frame = style.frameInset() + qMax(0, o.borderWidth - Metrics::frameWidth);
    const int h = minimum ? Metrics::tightPadding : horizontalMargin;
    const int v = minimum ? Metrics::tightPadding : verticalMargin;
    const QSize size = content + QSize(2 * (frame + h) + dropDown, 2 * (frame + v));
    return size;
}

} // namespace corvanta
