#include "labelwidget.h"

#include "twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

namespace app {
namespace {

// The label defaults: MS Sans Serif 8.25 pt, button text on button face, opaque, left.
const corvanta::FontSpec defaultFont{QStringLiteral("MS Sans Serif"), 8.25};
constexpr corvanta::OleColor buttonText = 0x80000012;
constexpr corvanta::OleColor buttonFace = 0x8000000F;

// Lines split at CR LF, each wrapped at word boundaries within width, blanks at the break
// dropped.
QStringList wrap(const QString &caption, const QFont &font, qreal width, bool wrapLines)
{
    QStringList lines;
    for (const QString &paragraph : caption.split(QStringLiteral("\r\n"))) {
        if (!wrapLines || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString text = paragraph.mid(line.textStart(), line.textLength());
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            lines << text;
        }
        layout.endLayout();
    }
    return lines;
}

bool isSmoothlyScalable(const QFont &font)
{
    static QHash<QString, bool> known;
    auto it = known.find(font.key());
    if (it == known.end()) {
        const QFontInfo info(font);
        it = known.insert(font.key(),
                          QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    }
    return *it;
}

} // namespace

QFont LabelWidget::drawingFont() const
{
    // A bitmap face has glyphs for one pixel ratio only; above it the label draws in a scalable
    // face of near metrics: Fixedsys as a bold monospace of the same 8 px advance, the others
    // as Tahoma.
    const QFont &stored = font();
    if (devicePixelRatioF() < 1.5 || isSmoothlyScalable(stored))
        return stored;
    QFont substitute = stored;
    if (QFontInfo(stored).fixedPitch()) {
        substitute.setFamilies(
            {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")});
        substitute.setPixelSize(13);
        substitute.setWeight(QFont::Bold);
    } else {
        substitute.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    }
    return substitute;
}

LabelWidget::LabelWidget(const layout::ControlDef &def, QWidget *parent)
    : QWidget(parent), m_caption(def.props.caption.value_or(QString())),
      m_foreColor(def.props.foreColor.value_or(buttonText)),
      m_backColor(def.props.backColor.value_or(buttonFace)),
      m_opaque(def.props.backStyle.value_or(layout::BackStyle::Opaque) ==
               layout::BackStyle::Opaque),
      m_centred(def.props.alignment.value_or(layout::Alignment::Left) == layout::Alignment::Centre),
      m_autoSize(def.props.autoSize.value_or(false))
{
    setObjectName(layout::displayName(def));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(corvanta::toQFont(def.props.font.value_or(defaultFont)));
    setGeometry(toPixels(def.left, def.top, def.width, def.height));
    setAccessibleName(m_caption);
    if (m_autoSize)
        fitToText();
}

void LabelWidget::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    if (m_autoSize)
        fitToText();
    update();
}

QStringList LabelWidget::layoutLines() const
{
    return wrap(m_caption, drawingFont(), width(), !m_autoSize);
}

void LabelWidget::fitToText()
{
    const QFont font = drawingFont();
    resize(qCeil(QFontMetricsF(font).horizontalAdvance(m_caption)), QFontMetrics(font).height());
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_opaque)
        p.fillRect(rect(), corvanta::resolveOleColor(m_backColor, palette()));
    const QFont font = drawingFont();
    p.setFont(font);
    p.setPen(corvanta::resolveOleColor(m_foreColor, palette()));
    const QFontMetricsF fm(font);
    qreal y = 0;
    for (const QString &line : layoutLines()) {
        if (y >= height())
            break;
        const qreal x = m_centred ? (width() - fm.horizontalAdvance(line)) / 2 : 0;
        p.drawText(QPointF(x, y + fm.ascent()), line);
        y += fm.height();
    }
}

void LabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace app
