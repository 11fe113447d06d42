// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <controldef.h>
#include <persistentimage.h>

#include <QImage>
#include <QWidget>

#include <optional>

namespace app {

// A panel of the layout: its back colour (a system colour is looked up at each paint), its
// picture drawn unscaled from the top-left corner, or with PersistentImage on, the off-screen
// image that code draws into and the panel paints from.
class PanelWidget : public QWidget
{
    Q_OBJECT

public:
    PanelWidget(const layout::ControlDef &def, const QImage &picture, QWidget *parent);

    // The drawing surface; only a panel with PersistentImage on has one.
    gradient::TwipsSurface *surface();
    const QImage *persistentImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    corvanta::OleColor m_backColor;
    QImage m_picture;
    std::optional<gradient::PersistentImage> m_image;
};

} // namespace app
