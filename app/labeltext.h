// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "facemetrics.h"

#include <QFont>
#include <QRectF>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace app {

// A label's text laid out once: split into lines at CR LF, each wrapped at blanks within the
// width (a word wider than the width breaks between letters as a last resort), placed one
// pitch apart and aligned left or centred. Each line is shaped once, in the direction of its
// own text whatever the widget's layout direction.
class LabelText
{
public:
    struct Options
    {
        QFont font;          // the face drawn
        LineMetrics metrics; // the pitch and ascent the lines are placed with
        qreal width = 0;
        bool wrap = true;
        bool centred = false;
    };

    LabelText() = default;
    LabelText(const QString &caption, const Options &options);

    QStringList lines() const;
    // Each line's box: its advance across, the pitch down.
    QList<QRectF> lineRects() const;
    qreal naturalWidth() const;

    // Whether any line that begins above height puts ink in dirty.
    bool inks(const QRegion &dirty, qreal height) const;
    // Draws the lines that put ink in dirty and begin above height.
    void draw(QPainter &p, const QRegion &dirty, qreal height) const;

private:
    struct Line
    {
        QString text;
        QRectF rect;
        QPointF origin; // where its layout is drawn
        std::unique_ptr<QTextLayout> layout;
        // The pixels its glyphs may touch, smoothing included; found when first asked.
        mutable std::optional<QRect> ink;
    };
    void addLine(const QString &text, const Options &options);
    bool meets(const Line &line, const QRegion &dirty, qreal height) const;

    std::vector<Line> m_lines;
    int m_ascent = 0;
    bool m_ruled = false; // underlined, overlined or struck out
};

} // namespace app
