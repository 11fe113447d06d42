// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "labeltext.h"

#include <controldef.h>

#include <QWidget>

#include <optional>

namespace app {

// Static text on its container's surface: lines split at CR LF, wrapped at blanks within the
// width, aligned left or centred, cut off below the height; transparent unless opaque. An
// AutoSize label takes its one-line text's size from a fixed top-left corner. The text is laid
// out once for its caption, font, width and pixel ratio, and a paint draws only the lines that
// meet the dirty area.
class LabelWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    LabelWidget(const layout::ControlDef &def, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // The lines as drawn, after splitting and wrapping, and their boxes; at the pixel ratio
    // the label is shown at unless another is given.
    QStringList layoutLines() const;
    QList<QRectF> layoutLineRects(qreal devicePixelRatio = 0) const;
    // The font the text is drawn in at a pixel ratio.
    QFont drawingFont(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const LabelText &text(qreal devicePixelRatio) const;
    void fitToText();

    QString m_caption;
    corvanta::OleColor m_foreColor;
    corvanta::OleColor m_backColor;
    bool m_opaque;
    bool m_centred;
    bool m_autoSize;
    mutable std::optional<LabelText> m_text;
    mutable qreal m_textRatio = 0;
    mutable int m_textWidth = 0;
};

} // namespace app
