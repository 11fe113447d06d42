// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "panelwidget.h"

#include "twips.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

namespace app {

PanelWidget::PanelWidget(const layout::ControlDef &def, const QImage &picture, QWidget *parent)
    : QWidget(parent), m_backColor(def.props.backColor.value_or(0x8000000F)), m_picture(picture)
{
    setObjectName(layout::displayName(def));
    setGeometry(toPixels(def.left, def.top, def.width, def.height));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (def.props.persistentImage.value_or(false)) {
        // The image starts as background and picture; later lines go on top of them.
        m_image.emplace(size(), qApp->devicePixelRatio(),
                        corvanta::resolveOleColor(m_backColor, palette()));
        if (!m_picture.isNull()) {
            QPainter p(&m_image->image());
            p.drawImage(0, 0, m_picture);
        }
    }
}

gradient::TwipsSurface *PanelWidget::surface()
{
    return m_image ? &*m_image : nullptr;
}

const QImage *PanelWidget::persistentImage() const
{
    return m_image ? &m_image->image() : nullptr;
}

void PanelWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_image) {
        m_image->paint(p, event->rect());
        return;
    }
    const QRect dirty = event->rect();
    // The content panels' picture is opaque and covers them: the back colour never shows.
    const QRect pictureRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
    if (m_picture.isNull() || m_picture.hasAlphaChannel() || !pictureRect.contains(dirty))
        p.fillRect(dirty, corvanta::resolveOleColor(m_backColor, palette()));
    if (!m_picture.isNull())
        p.drawImage(0, 0, m_picture);
}

} // namespace app
