#pragma once

#include <controldef.h>

#include <QWidget>

namespace app {

// Static text on its container's surface: lines split at CR LF, wrapped at word boundaries
// within the width, aligned left or centred, cut off below the height; transparent unless
// opaque. An AutoSize label takes its one-line text's size from a fixed top-left corner.
class LabelWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    LabelWidget(const layout::ControlDef &def, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // The lines as drawn, after splitting and wrapping.
    QStringList layoutLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    QFont drawingFont() const;

    QString m_caption;
    corvanta::OleColor m_foreColor;
    corvanta::OleColor m_backColor;
    bool m_opaque;
    bool m_centred;
    bool m_autoSize;
};

} // namespace app
