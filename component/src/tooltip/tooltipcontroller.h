#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace corvanta {

class Corvantav1;

// Shows and hides the tooltip of one button in the style its options give.
class TooltipController : public QObject
{
public:
    explicit TooltipController(Corvantav1 *button);
    ~TooltipController() override;

    void show(const QPoint &globalPos);
    void showForKeyboardFocus();
    void hide();
    bool isVisible() const;
    void textChanged();

private:
    Corvantav1 *m_button;
};

} // namespace corvanta
