// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

#include <vector>

class QImage;
class QPainter;

namespace corvanta {

// A caption laid out in the button's own font as it measures at one device pixel per pixel:
// line breaks, line pitch, baseline and width are the same at every scale, so the caption
// takes the same room and keeps the same margins. Above that scale a bitmap face is drawn in
// a scalable one (captionDrawingFont), fitted to those lines.
struct CaptionLines
{
    struct Line
    {
        int start = 0;
        int length = 0;
        qreal width = 0; // of its text, trailing blanks left out
    };
    QFont font;        // the button's, which measured the lines
    QString text{};    // as shown: "&" marks taken out, "&&" made one
    int mnemonic = -1; // index in text of the letter to underline; -1: none
    bool rightToLeft = false;
    Qt::Alignment alignment = Qt::AlignHCenter; // of each line in the box
    std::vector<Line> lines{};
    int ascent = 0; // the first baseline lies this far below the box's top
    int pitch = 0;  // from one baseline to the next
    QSize size{};   // the box: the widest line by the lines' height
};

// The caption wrapped at blanks to at most width (a word longer than that breaks where it
// must); a line separator or CR LF in the caption breaks the line. The lines are kept, and
// the reference stays valid until the next call.
const CaptionLines &layOutCaption(const QString &caption, const QFont &font, int width,
                                  bool showMnemonic, Qt::Alignment alignment);

// The glyphs' pixels relative to the box's top left, whichever face draws them (at one
// device pixel per pixel and at two): inside the box where the font leaves room above its
// capitals, past it for a fallback face. Found by drawing them, so only asked where needed,
// and kept per text, font, line breaks and alignment.
QRect captionInk(const CaptionLines &lines);

// A rectangle that holds captionInk(lines), taken from the glyphs' bounding boxes in both
// faces rather than from drawn pixels, so it is cheap; a few pixels wider on each side.
// Where a glyph has no face to measure it in, it is captionInk(lines) itself.
QRect captionInkBound(const CaptionLines &lines);

// A rectangle holding captionInk(lines) for less than captionInkBound, and looser: the
// substitute face's glyphs are bounded by the lines' ends instead of placed one by one.
QRect captionQuickBound(const CaptionLines &lines);

// A rectangle holding the pixels the glyphs cover drawn in drawFont, a few pixels wider on each
// side: from that face's glyph boxes alone, at whatever whole pixel ratio it is drawn at.
QRect captionFaceBound(const CaptionLines &lines, const QFont &drawFont);

// The smallest rectangle of the image's top-left corner of that size, in device pixels,
// holding every pixel drawn on (not transparent) in a premultiplied image; empty when none is.
QRect drawnPixels(const QImage &image, QSize corner);

// The face a caption is drawn in at the pixel ratio: the font itself, or, for a bitmap face
// above ratio 1.5, a scalable face of the same pixel size and weight.
QFont captionDrawingFont(const QFont &font, qreal dpr);

// Draws the lines in box with their baselines where the layout puts them, in drawFont; a
// substitute face's lines are fitted to the width the button's font gives them.
void drawCaptionLines(QPainter &p, const QRect &box, const CaptionLines &lines,
                      const QFont &drawFont);

// The lines drawn as above once for each copy, at its offset from box in its colour, the
// text shaped once for all of them.
struct CaptionCopy
{
    QPoint offset;
    QColor color;
};
void drawCaptionLines(QPainter &p, const QRect &box, const CaptionLines &lines,
                      const QFont &drawFont, const std::vector<CaptionCopy> &copies);

} // namespace corvanta
