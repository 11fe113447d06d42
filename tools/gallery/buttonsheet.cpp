// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "buttonsheet.h"

#include "paint/paintpreview.h"

#include <corvanta/corvantav1.h>

#include <QPainter>

#include <array>

namespace gallery {
namespace {

using corvanta::PreviewLook;

// The title points to a string literal, so it needs no owner; it is read as Latin-1 when drawn.
struct Column
{
    PreviewLook look;
    const char *title;
};

// The order here is the order on the sheet from left to right, and the array's size sets the
// sheet's width. A look that only some modes have also needs a case in applies().
constexpr std::array<Column, 8> columns = {{
    {PreviewLook::Normal, "normal"},
    {PreviewLook::Over, "over"},
    {PreviewLook::Down, "down"},
    {PreviewLook::Focus, "focus"},
    {PreviewLook::Disabled, "disabled"},
    {PreviewLook::PressedIn, "pressed in"},
    {PreviewLook::DropDownOver, "arrow over"},
    {PreviewLook::DropDownDown, "arrow down"},
}};

// Tells whether a button's mode has the given look at all. Looks without a case of their own count
// as common to every mode.
bool applies(const corvanta::Corvantav1 &button, PreviewLook look)
{
    switch (look) {
    case PreviewLook::PressedIn:
        return button.mode() == corvanta::Corvantav1::Mode::Toggle;
    case PreviewLook::DropDownOver:
    case PreviewLook::DropDownDown:
        return button.mode() == corvanta::Corvantav1::Mode::DropDown;
    default:
        return true;
    }
}

// These are logical units, before scaling. labelWidth includes the left margin, so label text gets
// 140 of its 150 units.
constexpr int labelWidth = 150, margin = 10, titleHeight = 28, headerHeight = 18;

} // namespace

QImage buttonSheet(const QString &title, const std::vector<SheetRow> &rows, qreal scale,
                   const QColor &background)
{
    // All cells share one size, taken from the widest and the tallest button plus a margin on each
    // side. If the widest is 100, cells are 120 wide and the sheet is 150 + 8 * 120 + 10 = 1120.
    // Without rows both stay 0 and the cells take no room.
    int cellWidth = 0, cellHeight = 0;
    for (const SheetRow &row : rows) {
        cellWidth = qMax(cellWidth, row.button->width() + 2 * margin);
        cellHeight = qMax(cellHeight, row.button->height() + 2 * margin);
    }
    const QSize size(labelWidth + int(columns.size()) * cellWidth + margin,
                     titleHeight + headerHeight + int(rows.size()) * cellHeight + margin);
    // The image is sized in device pixels, while the ratio set next lets all drawing below stay in
    // logical units: at scale 2 a sheet 1120 wide has 2240 pixels across.
    QImage sheet((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    QFont bold = font;
    bold.setPixelSize(14);
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(margin, 0, size.width(), titleHeight), Qt::AlignVCenter, title);
    p.setFont(font);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        p.drawText(QRect(labelWidth + int(i) * cellWidth, titleHeight, cellWidth, headerHeight),
                   Qt::AlignCenter, QString::fromLatin1(columns[i].title));
    }
    int y = titleHeight + headerHeight;
    for (const SheetRow &row : rows) {
        p.setPen(Qt::black);
        p.drawText(QRect(margin, y, labelWidth - margin, cellHeight),
                   Qt::AlignVCenter | Qt::TextWordWrap, row.label);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QRect cell(labelWidth + int(i) * cellWidth, y, cellWidth, cellHeight);
            // The cell stays blank in the sheet's own colour, and the later columns keep their
            // places.
            if (!applies(*row.button, columns[i].look))
                continue;
            // The inset of 2 on each side leaves a light gap of 4 between neighbouring cells.
            p.fillRect(cell.adjusted(2, 2, -2, -2), background);
            const QImage image =
                corvanta::renderPreview(*row.button, columns[i].look, scale, background);
            const QSize buttonSize = row.button->size();
            // Centring goes by the widget's logical size: a button 80 wide in a cell of 120 starts
            // 20 from the cell's left edge.
            p.drawImage(cell.topLeft() + QPoint((cell.width() - buttonSize.width()) / 2,
                                                (cell.height() - buttonSize.height()) / 2),
                        image);
        }
        y += cellHeight;
    }
    return sheet;
}

} // namespace gallery
