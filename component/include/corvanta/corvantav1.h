#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/global.h>

#include <QWidget>

#include <memory>

namespace corvanta {

struct ButtonOptions;
class Corvantav1Private;

// The Corvanta push button. It is created from a ButtonSettings record, which fixes its
// style, theme, mode, colours, pictures and tooltip for its whole life; at run time only
// Value, Caption and the tooltip text change.
//
// Events: clicked() once per click of the main part, raised after a toggle button has
// flipped its own Value, so a Value written by a slot stays; dropDownClicked() for a click
// on the drop-down part (drop-down mode only), which raises no clicked(). Writing Value
// raises neither.
//
// Keyboard: Space and Enter click; in drop-down mode Alt+Down and F4 raise dropDownClicked().
class CORVANTA_EXPORT Corvantav1 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString toolTipText READ toolTipText WRITE setToolTipText NOTIFY toolTipTextChanged)

public:
    enum class Mode
    {
        Push,
        Toggle,
        DropDown
    };
    Q_ENUM(Mode)

    // A button with every setting at its default.
    explicit Corvantav1(QWidget *parent = nullptr);
    // Creates a button from a record; on a name it does not know, a value of the wrong kind
    // or a value outside the set it defines, returns nullptr and sets *error to a message
    // naming the caption, the setting and the value.
    static Corvantav1 *create(const ButtonSettings &settings, QWidget *parent,
                              QString *error = nullptr);
    ~Corvantav1() override;

    bool value() const;
    void setValue(bool pressed);

    QString caption() const;
    void setCaption(const QString &caption);

    QString toolTipText() const;
    void setToolTipText(const QString &text);

    Mode mode() const;
    const ButtonOptions &options() const;

    // True while the pointer is over the button and the button is pressed (mouse or Space).
    bool isDown() const;
    bool isHovered() const;
    // The rectangle of the drop-down part in widget coordinates; empty unless in drop-down mode.
    QRect dropDownRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();
    void dropDownClicked();
    void valueChanged(bool pressed);
    void captionChanged(const QString &caption);
    void toolTipTextChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool hitButton(const QPoint &pos) const;

private:
    Corvantav1(std::unique_ptr<ButtonOptions> options, QWidget *parent);
    std::unique_ptr<Corvantav1Private> d;
    friend class Corvantav1Private;
};

} // namespace corvanta
