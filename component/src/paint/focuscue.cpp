// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "focuscue.h"

#include <QImage>
#include <QPainter>

namespace corvanta {

namespace {

QImage render(const PaintContext &context)
{
    QImage image(context.rect.size() * context.devicePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(context.devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-context.rect.topLeft());
    paintButton(painter, context);
    return image;
}

} // namespace

bool focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused)
{
    return render(focused) == render(unfocused);
}

} // namespace corvanta
