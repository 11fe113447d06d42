#pragma once

#include "windowbuilder.h"

#include <QWidget>

#include <functional>

namespace app {

// frmMain: the one window. It builds its controls from the layout, runs its load step, and
// keeps CurrentPanel and the window in agreement through showPanel().
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Every write that navigation and the load step make, as "cmdNavigate(2).Value = True",
    // in the order made; for checking that order.
    using WriteObserver = std::function<void(const QString &)>;

    MainWindow(corvanta::ButtonFactory &factory, host::AssetLibrary &assets,
               WriteObserver observer = {});
    ~MainWindow() override;

    void runLoadStep();
    void showCentred();

    int currentPanel() const { return m_currentPanel; }
    const BuiltControls &controls() const { return m_controls; }

    // The handlers of the window, as the events reach them.
    void navigateClick(int index);
    void nextClick();
    void nextDropDownClick();
    void dropDownDemoClick(int index);
    void navMenuClick(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPanel();
    void paintGradients();
    void popupMenu(const QString &menu, int xTwips, int yTwips);
    void connectHandlers();
    void write(const QString &what);

    BuiltControls m_controls;
    int m_currentPanel = 0;
    corvanta::OleColor m_backColor;
    WriteObserver m_observer;
};

} // namespace app
