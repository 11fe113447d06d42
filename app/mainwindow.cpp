// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include "errorreport.h"
#include "twips.h"
#include "windowicon.h"
#include "windowplacement.h"

#include <loadtexts.h>
#include <panels.h>

#include <gradientpainter.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <array>

namespace app {
namespace {

using layout::panelOrder;
constexpr int quitPanel = 6;
// Navigation menu entry to panel number: the ToolTip panel has no entry, "Quit" is 6.
constexpr std::array<int, 6> panelOfNavItem = {0, 1, 2, 3, 5, quitPanel};

QString boolText(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

int buttonLeft(const QWidget *b)
{
    return toTwips(b->x());
}
int buttonTop(const QWidget *b)
{
    return toTwips(b->y());
}
int buttonHeight(const QWidget *b)
{
    return toTwips(b->height());
}

} // namespace

MainWindow::MainWindow(corvanta::ButtonFactory &factory, host::AssetLibrary &assets,
                       WriteObserver observer, HiddenPanels hidden)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_factory(factory), m_assets(assets), m_observer(std::move(observer))
{
    const layout::WindowLayout &layout = layout::mainWindowLayout();
    const auto &props = layout.window.props;
    setObjectName(QString::fromLatin1(layout.window.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(props.caption.value_or(QString()));
    m_backColor = props.backColor.value_or(0x8000000F);
    setFixedSize(toPixels(props.clientWidth.value_or(0)), toPixels(props.clientHeight.value_or(0)));
    if (props.icon)
        setWindowIcon(iconOfPicture(assets.picture(QString::fromLatin1(props.icon->name))));

    // The load step shows the first panel; the others' controls can wait.
    ControlTest firstFrame;
    if (hidden == HiddenPanels::BuiltAfterFirstFrame) {
        m_hiddenPanelsPending = true;
        firstFrame = [](const layout::ControlDef &def) {
            const auto inPanel = [&](const char *panel) {
                return def.container && qstrcmp(def.container, panel) == 0;
            };
            return std::none_of(panelOrder.begin() + 1, panelOrder.end(), inPanel);
        };
    }
    buildControls(m_controls, this, layout, factory, assets, firstFrame);
    connectHandlers();
}

void MainWindow::buildHiddenPanels()
{
    if (!m_hiddenPanelsPending)
        return;
    m_hiddenPanelsPending = false;
    runGuarded([&] {
        buildControls(m_controls, this, layout::mainWindowLayout(), m_factory, m_assets);
        connectHandlers();
        if (m_loadStepRun)
            setLoadCaptions();
    });
}

MainWindow::~MainWindow() = default;

// Each handler runs guarded: a failure inside it ends the program with the error report.
template <typename Handler> void MainWindow::runHandler(Handler &&handler)
{
    ++m_handlersRunning;
    runGuarded(std::forward<Handler>(handler));
    if (--m_handlersRunning > 0 || !m_deleteWhenHandlersReturn)
        return;
    m_deleteWhenHandlersReturn = false;
    // From the queue, once the event that ran the handlers is over, and only if no handler
    // has begun meanwhile (events for the closed window may still be pending). Not
    // deleteLater(): Qt drops a second deferred delete of the same object.
    QMetaObject::invokeMethod(
        qApp,
        [window = QPointer<MainWindow>(this)] {
            if (window && window->m_handlersRunning > 0)
                window->m_deleteWhenHandlersReturn = true;
            else
                delete window.data();
        },
        Qt::QueuedConnection);
}

// Connects the handlers of the controls built so far that have none yet.
void MainWindow::connectHandlers()
{
    const auto &groups = m_controls.buttonGroups;
    const auto once = [this](const QObject *sender) {
        return sender && m_connected.insert(sender).second;
    };
    if (auto it = groups.find(QStringLiteral("cmdNavigate"));
        it != groups.end() && once(it->second))
        connect(it->second, &QButtonGroup::idClicked, this,
                [this](int index) { runHandler([&] { navigateClick(index); }); });
    if (auto it = groups.find(QStringLiteral("cmdDropDown"));
        it != groups.end() && once(it->second))
        connect(it->second, &host::ButtonGroup::dropDownClicked, this,
                [this](int index) { runHandler([&] { dropDownDemoClick(index); }); });
    if (auto *next = m_controls.button(QStringLiteral("cmdNav_Next")); once(next)) {
        connect(next, &corvanta::Corvantav1::clicked, this,
                [this] { runHandler([&] { nextClick(); }); });
        connect(next, &corvanta::Corvantav1::dropDownClicked, this,
                [this] { runHandler([&] { nextDropDownClick(); }); });
    }
    if (auto it = m_controls.menuItemGroups.find(QStringLiteral("MNav_"));
        it != m_controls.menuItemGroups.end()) {
        for (const auto &[index, action] : it->second) {
            if (once(action))
                connect(action, &QAction::triggered, this,
                        [this, i = index] { runHandler([&] { navMenuClick(i); }); });
        }
    }
}

void MainWindow::write(const QString &what)
{
    if (m_observer)
        m_observer(what);
}

void MainWindow::paintGradients()
{
    struct Gradient
    {
        const char *panel;
        double color1, color2;
        int direction;
    };
    constexpr Gradient gradients[] = {{"picBox", 16777215, 14854529, 1},
                                      {"fraToolTip", 16777215, 7617536, 1}};
    for (const auto &g : gradients) {
        const QString name = QString::fromLatin1(g.panel);
        PanelWidget *panel = m_controls.panel(name);
        if (!panel || !panel->surface())
            throw Failure(QStringLiteral("%1 has no persistent image to paint into").arg(name));
        gradient::paintGradient(*panel->surface(), g.color1, g.color2, g.direction);
        write(QStringLiteral("PaintGradient %1").arg(name));
    }
}

void MainWindow::runLoadStep()
{
    paintGradients();
    m_controls.button(QStringLiteral("cmdNavigate(0)"))->setValue(true);
    write(QStringLiteral("cmdNavigate(0).Value = True"));
    navigateClick(0);

    m_loadStepRun = true;
    setLoadCaptions();
}

// The captions the load step gives, to the controls built so far that have not had theirs.
void MainWindow::setLoadCaptions()
{
    const auto due = [this](const QString &name, const QObject *control) {
        return control && m_captioned.insert(name).second;
    };
    const auto setLabel = [&](const char *name, const QString &caption) {
        const QString labelName = QString::fromLatin1(name);
        LabelWidget *label = m_controls.label(labelName);
        if (!due(labelName, label))
            return;
        label->setCaption(caption);
        write(labelName + QStringLiteral(".Caption"));
    };
    setLabel("lblInfo", layout::mainInfoFeatureList());
    setLabel("lblOther", layout::otherFeatureList());
    for (const auto &caption : layout::unicodeCaptions()) {
        const QString name = QString::fromLatin1(caption.button);
        corvanta::Corvantav1 *button = m_controls.button(name);
        if (!due(name, button))
            continue;
        button->setCaption(caption.caption);
        write(name + QStringLiteral(".Caption"));
    }
}

void MainWindow::showCentred()
{
    // A window's position is that of its frame. Some platforms know the frame's margins once
    // the native window exists; an X11 window manager frames a window only when it is mapped,
    // so the window is centred again when first exposed if its frame has changed by then.
    winId();
    // A Wayland client cannot place its windows: the compositor does, and centring is its to do.
    const bool compositorPlaces =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!compositorPlaces) {
        centreOnScreen();
        if (QWindow *handle = windowHandle())
            handle->installEventFilter(this);
    }
    show();
    if (auto *first = m_controls.button(QStringLiteral("cmdNavigate(0)")))
        first->setFocus(Qt::OtherFocusReason);
}

void MainWindow::centreOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_centredFrame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(m_centredFrame);
    const QPoint frameAt = centredFramePosition(outer, screen->availableGeometry());
    // Once shown, through the native window: the widget's own idea of its frame can lag
    // behind the window manager's, and move() would then place the client area there.
    if (isVisible() && windowHandle())
        windowHandle()->setFramePosition(frameAt);
    else
        move(frameAt);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (windowHandle()->frameMargins() != m_centredFrame)
            centreOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *MainWindow::panel(int number) const
{
    if (number < 0 || number >= int(panelOrder.size()))
        return nullptr;
    return m_controls.panel(QString::fromLatin1(panelOrder[size_t(number)]));
}

void MainWindow::showPanel()
{
    if (m_currentPanel > 0 && m_currentPanel < int(panelOrder.size()))
        buildHiddenPanels();
    const host::ButtonGroup *tabs = m_controls.buttonGroups.at(QStringLiteral("cmdNavigate"));
    const int count = int(tabs->buttons().size());
    for (int i = 0; i < count; ++i) {
        tabs->member(i)->setValue(i == m_currentPanel);
        write(
            QStringLiteral("cmdNavigate(%1).Value = %2").arg(i).arg(boolText(i == m_currentPanel)));
    }
    if (m_currentPanel >= 0 && m_currentPanel < int(panelOrder.size())) {
        for (int i = 0; i < int(panelOrder.size()); ++i) {
            const QString name = QString::fromLatin1(panelOrder[size_t(i)]);
            m_controls.panel(name)->setVisible(i == m_currentPanel);
            write(QStringLiteral("%1.Visible = %2").arg(name, boolText(i == m_currentPanel)));
        }
    } else if (m_currentPanel == quitPanel) {
        // Closing defers the deletion: the handler that got here, and the button whose event
        // it serves, are still on the stack.
        write(QStringLiteral("frmMain.Close"));
        close();
    }
}

void MainWindow::navigateClick(int index)
{
    m_currentPanel = qint32(qint16(index));
    showPanel();
}

void MainWindow::nextClick()
{
    m_currentPanel = m_currentPanel + 1;
    showPanel();
}

void MainWindow::nextDropDownClick()
{
    QCoreApplication::processEvents();
    // A close among the pending events: the closing window opens no menu.
    if (m_closed)
        return;
    const auto *next = m_controls.button(QStringLiteral("cmdNav_Next"));
    if (!next)
        return;
    popupMenu(QStringLiteral("MNav"), buttonLeft(next), buttonTop(next) + buttonHeight(next));
}

void MainWindow::dropDownDemoClick(int index)
{
    const auto *button = m_controls.buttonGroups.at(QStringLiteral("cmdDropDown"))->member(index);
    const auto *mode = m_controls.panel(QStringLiteral("fraMode"));
    popupMenu(QStringLiteral("MTest"), buttonLeft(button) + toTwips(mode->x()),
              buttonTop(button) + buttonHeight(button) + toTwips(mode->y()));
}

void MainWindow::navMenuClick(int index)
{
    m_currentPanel = panelOfNavItem.at(size_t(index));
    showPanel();
}

void MainWindow::popupMenu(const QString &name, int xTwips, int yTwips)
{
    QMenu *menu = m_controls.menus.at(name);
    const QPoint at = mapToGlobal(QPoint(toPixels(xTwips), toPixels(yTwips)));
    write(QStringLiteral("PopupMenu %1 %2, %3").arg(name).arg(xTwips).arg(yTwips));
    menu->exec(at);
}

bool MainWindow::event(QEvent *event)
{
    // A deletion that was due before a handler began nested events waits for it too.
    if (event->type() == QEvent::DeferredDelete && m_handlersRunning > 0) {
        m_deleteWhenHandlersReturn = true;
        return true;
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    // A pop-up menu of the window goes with it, so that its handler returns.
    for (const auto &[name, menu] : m_controls.menus)
        menu->close();
    // Qt deletes a window closed inside a nested event loop (a pop-up menu's, or the one
    // "Next" runs) within that loop, under the handlers still on the stack: wait for them.
    if (m_handlersRunning > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_deleteWhenHandlersReturn = true;
    }
    QWidget::closeEvent(event);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    // Once the first frame is out.
    if (m_hiddenPanelsPending && !m_hiddenPanelsScheduled) {
        m_hiddenPanelsScheduled = true;
        QTimer::singleShot(0, this, &MainWindow::buildHiddenPanels);
    }
    QPainter p(this);
    p.fillRect(event->rect(), corvanta::resolveOleColor(m_backColor, palette()));
}

} // namespace app
