// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Paint figures of ours against plain Qt, each pair run in interleaved rounds (ours, then the
// baseline, round after round) and printed as the median of the per-round ratios:
//  - one 99 x 36 button of ours rendered for each style and state, against a QPushButton
//    (Fusion) of the same size and caption, with an icon where ours has a picture;
//  - the first paint of a new button for each style, a caption never shown before, against
//    that of a new QPushButton;
//  - the whole window rendered, and a panel switch (a tab clicked) with its render, against
//    the stock-widget window;
//  - the two gradients of the load step, against one QLinearGradient fill of the same area;
//  - hover, enter and leave through the window system, over a tab and over each button of
//    the Appearance panel, against the same in the stock-widget window.
//
//   corvanta-paint-bench [--rounds N] [--min-time SECONDS] [--only REGEX] [--out FILE]
//   CORVANTA_BENCH_COUNT_PAINTS=1 corvanta-paint-bench   # which widgets each hover repaints
#include "../common/report.h"
#include "../stock/stockwindow.h"

#include <assetlibrary.h>
#include <componentloader.h>
#include <controldef.h>
#include <fonts.h>
#include <gradientpainter.h>
#include <hostsettings.h>
#include <mainwindow.h>
#include <persistentimage.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTest>

#include <corvanta/corvantav1.h>

#include <map>
#include <memory>
#include <regex>
#include <string_view>

namespace {

constexpr QSize buttonSize(99, 36);

enum class State
{
    Normal,
    Over,
    Down,
    Focus,
    Disabled
};
constexpr std::array<std::pair<State, const char *>, 5> states = {{{State::Normal, "normal"},
                                                                   {State::Over, "over"},
                                                                   {State::Down, "down"},
                                                                   {State::Focus, "focus"},
                                                                   {State::Disabled, "disabled"}}};

// One button of the layout per style; the last one is the default style with a picture.
struct StyleCase
{
    const char *label; // in benchmark names
    const char *button;
};
constexpr StyleCase styleCases[] = {
    {"default", "MyButton1(4)"},
    {"standard3d", "MyButton2(2)"},
    {"flat", "MyButton3(2)"},
    {"shaped", "MyButton4(2)"},
    {"explorer", "MyButton5(2)"},
    {"office2003", "MyButton6(5)"},
    {"default_picture", "MyButton1(8)"},
};

struct Environment
{
    host::ComponentLoader loader;
    corvanta::ButtonFactory *factory = nullptr;
    host::AssetLibrary assets;
    app::MainWindow *window = nullptr;
    bench::StockWindow *stock = nullptr;
    QWidget *host = nullptr;      // the buttons' window
    QWidget *focusSink = nullptr; // holds the focus while a button is drawn without it
    std::map<std::string, QWidget *> buttons;
};
Environment *env = nullptr;

const layout::ControlDef &buttonDef(const char *name)
{
    for (const auto &def : layout::mainWindowLayout().controls) {
        if (def.kind == layout::ControlKind::Button &&
            layout::displayName(def) == QLatin1String(name))
            return def;
    }
    qFatal("no button %s in the layout", name);
}

void send(QWidget *w, QEvent::Type type, QPointF at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void hover(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
}

// A click as the user makes it: press, release, and the pointer moves on.
void click(QWidget *w)
{
    const QPointF at = QRectF(w->rect()).center();
    send(w, QEvent::MouseButtonPress, at);
    send(w, QEvent::MouseButtonRelease, at);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

void enterState(QWidget *w, State state, bool ours)
{
    switch (state) {
    case State::Normal:
        break;
    case State::Over:
        if (!ours)
            w->setAttribute(Qt::WA_UnderMouse);
        hover(w);
        break;
    case State::Down:
        if (ours)
            send(w, QEvent::MouseButtonPress, QRectF(w->rect()).center());
        else
            static_cast<QPushButton *>(w)->setDown(true);
        break;
    case State::Focus:
        break; // given before each run: only one widget holds it
    case State::Disabled:
        w->setEnabled(false);
        break;
    }
}

QWidget *button(const StyleCase &style, State state, bool ours)
{
    const std::string key =
        std::string(style.label) + "/" + std::to_string(int(state)) + (ours ? "o" : "q");
    QWidget *&slot = env->buttons[key];
    if (!slot) {
        const layout::ControlDef &def = buttonDef(style.button);
        const QString caption = [&] {
            for (const auto &s : def.settings) {
                if (std::string_view(s.name) == "caption")
                    return std::get<QString>(s.value);
            }
            return QString();
        }();
        if (ours) {
            QString error;
            slot = env->factory->createButton(host::buttonSettings(def, env->assets), env->host,
                                              &error);
            if (!slot)
                qFatal("%s", qPrintable(error));
        } else {
            auto *b = new QPushButton(caption, env->host);
            for (const auto &s : def.settings) {
                if (std::string_view(s.name) == "picture") {
                    const QImage image =
                        env->assets
                            .picture(QString::fromLatin1(std::get<layout::AssetRef>(s.value).name))
                            .bestImage(32);
                    b->setIcon(QIcon(QPixmap::fromImage(image)));
                    b->setIconSize(image.size().boundedTo(QSize(32, 32)));
                }
            }
            slot = b;
        }
        slot->setGeometry(QRect(QPoint(0, 0), buttonSize));
        slot->show();
        enterState(slot, state, ours);
    }
    return slot;
}

void renderButton(benchmark::State &st, const StyleCase &style, State state, bool ours)
{
    QWidget *w = button(style, state, ours);
    (state == State::Focus ? w : env->focusSink)->setFocus(Qt::TabFocusReason);
    if ((state == State::Focus) != w->hasFocus())
        st.SkipWithError("the focus is not where the state needs it");
    QImage image(buttonSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : st) {
        w->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void renderWindow(benchmark::State &st, QWidget *window)
{
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Each iteration clicks the next tab and renders the window.
template <typename TabOf> void switchPanel(benchmark::State &st, QWidget *window, TabOf tab)
{
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    int next = 0;
    for (auto _ : st) {
        click(tab(next));
        next = (next + 1) % 6;
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    click(tab(0));
}

// Each iteration moves the pointer onto w's centre and off it again to a spot of the window
// that no control takes, through the window system, with the repaints that causes.
void hoverInWindow(benchmark::State &st, QWidget *window, QWidget *w, QPoint away)
{
    const QPoint over = w->mapTo(window, w->rect().center());
    QTest::mouseMove(window, away);
    for (auto _ : st) {
        QTest::mouseMove(window, over);
        QTest::mouseMove(window, away);
    }
}

// Hover over one shaped button of ours in a small window of its own, against a QPushButton
// (Fusion) in the same place of a window like it: the pointer onto the button and off it
// again, through the window system, with the repaints that causes.
struct ShapedHover
{
    QWidget *window = nullptr;
    QWidget *button = nullptr;
};

constexpr QPoint shapedHoverAt(20, 20), shapedHoverAway(150, 70);

ShapedHover &shapedHover(bool ours)
{
    static ShapedHover windows[2];
    ShapedHover &h = windows[ours];
    if (h.window)
        return h;
    h.window = new QWidget;
    // Clear of the other windows: the window system sends the pointer to the one on top.
    h.window->setGeometry(560, ours ? 10 : 110, 160, 80);
    const StyleCase shaped{"shaped_hover", "MyButton4(2)"};
    h.button = button(shaped, State::Normal, ours);
    h.button->setParent(h.window);
    h.button->setGeometry(QRect(shapedHoverAt, buttonSize));
    h.button->show();
    h.window->show();
    env->host->activateWindow(); // the focus figures need the focus in the buttons' window
    if (!QTest::qWaitForWindowExposed(h.window) || !QTest::qWaitForWindowActive(env->host))
        qFatal("the shaped hover window did not come up");
    return h;
}

void hoverShaped(benchmark::State &st, bool ours)
{
    ShapedHover &h = shapedHover(ours);
    hoverInWindow(st, h.window, h.button, shapedHoverAway);
}

// Counts the paint events each widget gets, for finding out what a hover repaints.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
    std::map<QObject *, int> counts;
};

// What each enter and leave over the Appearance panel's buttons repaints, per widget with
// the area it was asked to paint.
class PaintAreas : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas[watched] += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    std::map<QObject *, QRegion> areas;
};

// Prints what each move onto a button and off it again repaints, along the hover benchmarks' path.
template <typename Button>
void countHoverPaints(const char *side, QWidget *window, const QList<Button *> &buttons,
                      QPoint away)
{
    std::fprintf(stderr, "%s window at %d,%d %dx%d\n", side, window->x(), window->y(),
                 window->width(), window->height());
    PaintAreas areas;
    for (QWidget *w : window->findChildren<QWidget *>())
        w->installEventFilter(&areas);
    window->installEventFilter(&areas);
    for (Button *b : buttons) {
        for (int k = 0; k < 2; ++k) {
            areas.areas.clear();
            QTest::mouseMove(window, k == 0 ? b->mapTo(window, b->rect().center()) : away);
            QTest::qWait(20); // the repaints of this move, not of the next
            std::fprintf(stderr, "  %s %s:", k == 0 ? "enter" : "leave",
                         qPrintable(b->objectName().isEmpty() ? b->text() : b->objectName()));
            for (const auto &[w, region] : areas.areas) {
                const QRect r = region.boundingRect();
                std::fprintf(stderr, " %s[%d rects %dx%d+%d+%d]",
                             qPrintable(w->objectName().isEmpty()
                                            ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName()),
                             int(region.rectCount()), r.width(), r.height(), r.x(), r.y());
            }
            std::fprintf(stderr, "\n");
        }
    }
}

void countAppearancePaints(QPoint ourAway, QPoint stockAway)
{
    click(env->window->controls().button(QStringLiteral("cmdNavigate(1)")));
    click(env->stock->tab(1));
    QTest::qWait(50);
    countHoverPaints("ours", env->window,
                     env->window->controls()
                         .panel(QStringLiteral("fraAppearance"))
                         ->findChildren<corvanta::Corvantav1 *>(),
                     ourAway);
    env->window->hide(); // as the stock figure has it
    countHoverPaints("stock", env->stock,
                     env->stock->panels()->currentWidget()->findChildren<QPushButton *>(),
                     stockAway);
    click(env->window->controls().button(QStringLiteral("cmdNavigate(0)")));
    click(env->stock->tab(0));
}

void ourGradient(benchmark::State &st, QSize size, double color2)
{
    gradient::PersistentImage target(size, 1.0, Qt::white);
    for (auto _ : st) {
        gradient::paintGradient(target, 16777215, color2, 1);
        benchmark::DoNotOptimize(target.image().constBits());
    }
}

void gradientFill(benchmark::State &st, QSize size, QColor color2)
{
    QImage target(size, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&target);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, color2);
        p.fillRect(target.rect(), g);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// First paints: each iteration makes a new button with a caption no button has shown, of the
// case's caption's length, and renders it once. Making, showing and deleting the buttons are
// outside the time taken (manual timing around the render alone).
QString captionOf(const layout::ControlDef &def)
{
    for (const auto &s : def.settings) {
        if (std::string_view(s.name) == "caption")
            return std::get<QString>(s.value);
    }
    return QString();
}

// The caption with its last letters and digits replaced by a count in letters: as long as
// the original, spaces and mnemonic marks where they were, never the same twice.
QString freshCaption(const QString &caption)
{
    static quint64 count = 0;
    quint64 n = count++;
    QString text = caption.isEmpty() ? QStringLiteral("Button") : caption;
    for (qsizetype i = text.size() - 1, left = 6; i >= 0 && left > 0; --i) {
        if (!text.at(i).isLetterOrNumber())
            continue;
        text[i] = QChar(u'a' + char16_t(n % 26));
        n /= 26;
        --left;
    }
    return text;
}

void firstPaint(benchmark::State &st, const StyleCase &style, bool ours)
{
    const layout::ControlDef &def = buttonDef(style.button);
    const corvanta::ButtonSettings base = host::buttonSettings(def, env->assets);
    const QString caption = captionOf(def);
    QIcon icon;
    QSize iconSize;
    for (const auto &s : def.settings) {
        if (std::string_view(s.name) == "picture") {
            const QImage image =
                env->assets.picture(QString::fromLatin1(std::get<layout::AssetRef>(s.value).name))
                    .bestImage(32);
            icon = QIcon(QPixmap::fromImage(image));
            iconSize = image.size().boundedTo(QSize(32, 32));
        }
    }
    env->focusSink->setFocus(Qt::TabFocusReason);
    QImage image(buttonSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : st) {
        QWidget *w = nullptr;
        const QString text = freshCaption(caption);
        if (ours) {
            corvanta::ButtonSettings settings = base;
            settings.set(QStringLiteral("caption"), text);
            QString error;
            w = env->factory->createButton(settings, env->host, &error);
            if (!w)
                qFatal("%s", qPrintable(error));
        } else {
            auto *b = new QPushButton(text, env->host);
            if (!icon.isNull()) {
                b->setIcon(icon);
                b->setIconSize(iconSize);
            }
            w = b;
        }
        w->setGeometry(QRect(QPoint(0, 0), buttonSize));
        w->show();
        QElapsedTimer t;
        t.start();
        w->render(&image);
        const qint64 nanos = t.nsecsElapsed();
        benchmark::DoNotOptimize(image.constBits());
        st.SetIterationTime(double(nanos) / 1e9);
        delete w;
    }
}

struct Pair
{
    std::string figure;
    std::string ours, baseline; // benchmark names
    double limit;
};

// Keeps the time per iteration of every run, by benchmark name.
class Collector : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                qFatal("%s: %s", run.benchmark_name().c_str(), run.error_message.c_str());
            if (run.run_type == Run::RT_Iteration)
                last[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> last; // nanoseconds
};

double runOne(Collector &collector, const std::string &name)
{
    collector.last.erase(name);
    // The library adds the minimum time to the name it matches, and how the time is taken
    // where the benchmark times itself: "name/min_time:0.050/manual_time".
    const std::string filter = "^" + name + "(/min_time:[0-9.]+)?(/manual_time)?$";
    if (benchmark::RunSpecifiedBenchmarks(&collector, filter) != 1 || !collector.last.count(name))
        qFatal("benchmark %s did not run", name.c_str());
    return collector.last[name];
}

std::string micros(const bench::Summary &s)
{
    return bench::withSpread({s.median / 1e3, s.low / 1e3, s.high / 1e3, s.count}, "%.1f") + " µs";
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 9;
    double minTime = 0.05;
    std::string only = ".*", out;
    std::vector<char *> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--min-time" && i + 1 < argc)
            minTime = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app::installLayoutFonts();
    int benchArgc = int(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());

    Environment environment;
    env = &environment;
    QString error;
    env->factory = env->loader.load(
        host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
    if (!env->factory)
        qFatal("%s", qPrintable(error));
    env->window = new app::MainWindow(*env->factory, env->assets);
    env->window->runLoadStep();
    env->window->showCentred();
    env->stock = new bench::StockWindow;
    env->stock->show();
    env->host = new QWidget;
    env->host->resize(200, 100);
    env->focusSink = new QWidget(env->host);
    env->focusSink->setGeometry(150, 50, 10, 10);
    env->focusSink->setFocusPolicy(Qt::StrongFocus);
    env->host->setAttribute(Qt::WA_KeyboardFocusChange); // Fusion draws the focus frame only then
    env->host->show();
    env->host->activateWindow();
    if (!QTest::qWaitForWindowActive(env->host) || !QTest::qWaitForWindowExposed(env->window) ||
        !QTest::qWaitForWindowExposed(env->stock))
        qFatal("the benchmark windows did not come up");

    std::vector<Pair> pairs;
    auto add = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)
            ->MinTime(minTime)
            ->Unit(benchmark::kNanosecond);
    };
    for (const StyleCase &style : styleCases) {
        for (const auto &[state, stateName] : states) {
            const std::string base = std::string("button/") + style.label + "/" + stateName;
            add(base + "/ours",
                [&style, s = state](benchmark::State &st) { renderButton(st, style, s, true); });
            add(base + "/qpushbutton",
                [&style, s = state](benchmark::State &st) { renderButton(st, style, s, false); });
            // Shaped buttons are held to a tighter goal than the other styles.
            const double target = std::string_view(style.label) == "shaped" ? 0.8 : 1.0;
            pairs.push_back({std::string("Button ") + style.label + ", " + stateName,
                             base + "/ours", base + "/qpushbutton", target});
        }
    }
    // First paints of new buttons, in the normal state.
    for (const StyleCase &style : styleCases) {
        const std::string base = std::string("button/") + style.label + "/first";
        benchmark::RegisterBenchmark(
            (base + "/ours").c_str(),
            [&style](benchmark::State &st) { firstPaint(st, style, true); })
            ->MinTime(minTime)
            ->UseManualTime()
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(
            (base + "/qpushbutton").c_str(),
            [&style](benchmark::State &st) { firstPaint(st, style, false); })
            ->MinTime(minTime)
            ->UseManualTime()
            ->Unit(benchmark::kNanosecond);
        pairs.push_back({std::string("Button ") + style.label + ", first paint", base + "/ours",
                         base + "/qpushbutton", 1.0});
    }
    add("window/render/ours", [](benchmark::State &st) { renderWindow(st, env->window); });
    add("window/render/stock", [](benchmark::State &st) { renderWindow(st, env->stock); });
    pairs.push_back({"Whole window render", "window/render/ours", "window/render/stock", 1.0});
    add("window/switch/ours", [](benchmark::State &st) {
        switchPanel(st, env->window, [](int i) -> QWidget * {
            return env->window->controls().button(QStringLiteral("cmdNavigate(%1)").arg(i));
        });
    });
    add("window/switch/stock", [](benchmark::State &st) {
        switchPanel(st, env->stock, [](int i) -> QWidget * { return env->stock->tab(i); });
    });
    pairs.push_back({"Panel switch and render", "window/switch/ours", "window/switch/stock", 1.0});
    add("gradient/banner/ours", [](benchmark::State &st) { ourGradient(st, {547, 81}, 14854529); });
    add("gradient/banner/fill", [](benchmark::State &st) {
        gradientFill(st, {547, 81}, QColor(129, 169, 226));
    });
    pairs.push_back({"Gradient 547 x 81", "gradient/banner/ours", "gradient/banner/fill", 3.0});
    add("gradient/tooltip/ours", [](benchmark::State &st) {
        ourGradient(st, {550, 277}, 7617536);
    });
    add("gradient/tooltip/fill", [](benchmark::State &st) {
        gradientFill(st, {550, 277}, QColor(0, 60, 116));
    });
    pairs.push_back({"Gradient 550 x 277", "gradient/tooltip/ours", "gradient/tooltip/fill", 3.0});

    // Hover over a tab, and over each button of the Appearance panel, in the whole window.
    const QPoint ourAway(300, 40), stockAway(400, 60); // the banners' empty right parts
    add("window/hover/tab/ours", [ourAway](benchmark::State &st) {
        hoverInWindow(st, env->window,
                      env->window->controls().button(QStringLiteral("cmdNavigate(2)")), ourAway);
    });
    add("window/hover/tab/stock", [stockAway](benchmark::State &st) {
        hoverInWindow(st, env->stock, env->stock->tab(2), stockAway);
    });
    pairs.push_back({"Hover over a tab", "window/hover/tab/ours", "window/hover/tab/stock", 1.0});
    add("window/hover/appearance/ours", [ourAway](benchmark::State &st) {
        click(env->window->controls().button(QStringLiteral("cmdNavigate(1)")));
        const auto buttons = env->window->controls()
                                 .panel(QStringLiteral("fraAppearance"))
                                 ->findChildren<corvanta::Corvantav1 *>();
        for (auto _ : st) {
            for (corvanta::Corvantav1 *b : buttons) {
                QTest::mouseMove(env->window, b->mapTo(env->window, b->rect().center()));
                QTest::mouseMove(env->window, ourAway);
            }
        }
        click(env->window->controls().button(QStringLiteral("cmdNavigate(0)")));
    });
    add("window/hover/appearance/stock", [stockAway](benchmark::State &st) {
        // Our window, made first, covers most of these buttons on the offscreen screen, and
        // the pointer goes to the first window made that holds it: it leaves while these move.
        env->window->hide();
        click(env->stock->tab(1));
        const auto buttons = env->stock->panels()->currentWidget()->findChildren<QPushButton *>();
        for (auto _ : st) {
            for (QPushButton *b : buttons) {
                QTest::mouseMove(env->stock, b->mapTo(env->stock, b->rect().center()));
                QTest::mouseMove(env->stock, stockAway);
            }
        }
        click(env->stock->tab(0));
        env->window->show();
        env->host->activateWindow(); // the next round's focus figures need it active
        if (!QTest::qWaitForWindowExposed(env->window) || !QTest::qWaitForWindowActive(env->host))
            st.SkipWithError("our window did not come back");
        QCoreApplication::processEvents();
    });
    pairs.push_back({"Hover over the Appearance panel's buttons", "window/hover/appearance/ours",
                     "window/hover/appearance/stock", 1.0});
    // Hover over one shaped button in a small window.
    add("button/shaped/hover/ours", [](benchmark::State &st) { hoverShaped(st, true); });
    add("button/shaped/hover/qpushbutton", [](benchmark::State &st) { hoverShaped(st, false); });
    pairs.push_back({"Shaped, hover enter+leave", "button/shaped/hover/ours",
                     "button/shaped/hover/qpushbutton", 0.8});
    if (qEnvironmentVariableIsSet("CORVANTA_BENCH_COUNT_PAINTS")) {
        PaintCounter counter;
        const auto all = env->window->findChildren<QWidget *>();
        for (QWidget *w : all)
            w->installEventFilter(&counter);
        env->window->installEventFilter(&counter);
        QWidget *tab = env->window->controls().button(QStringLiteral("cmdNavigate(2)"));
        QTest::mouseMove(env->window, ourAway);
        QTest::qWait(50);
        for (int k = 0; k < 2; ++k) {
            counter.counts.clear();
            QTest::mouseMove(env->window,
                             k == 0 ? tab->mapTo(env->window, tab->rect().center()) : ourAway);
            QTest::qWait(50);
            std::fprintf(stderr, k == 0 ? "enter:\n" : "leave:\n");
            for (const auto &[w, n] : counter.counts)
                std::fprintf(stderr, "  %s %s: %d\n", w->metaObject()->className(),
                             qPrintable(w->objectName()), n);
        }
        countAppearancePaints(ourAway, stockAway);
        return 0;
    }

    const std::regex selected(only);
    std::erase_if(pairs, [&](const Pair &p) { return !std::regex_search(p.ours, selected); });

    Collector collector;
    std::map<std::string, std::vector<double>> times, ratios;
    for (int r = 0; r < rounds; ++r) {
        for (const Pair &p : pairs) {
            const double a = runOne(collector, p.ours);
            const double b = runOne(collector, p.baseline);
            times[p.ours].push_back(a);
            times[p.baseline].push_back(b);
            ratios[p.figure].push_back(a / b);
        }
        std::fprintf(stderr, "round %d of %d done\n", r + 1, rounds);
    }

    std::FILE *file = out.empty() ? stdout : std::fopen(out.c_str(), "w");
    if (!file)
        qFatal("cannot write %s", out.c_str());
    std::fprintf(file,
                 "Paint, %d interleaved rounds of at least %.2f s a side; "
                 "time per paint.\n\n",
                 rounds, minTime);
    bench::printHeader(file, "Baseline");
    for (const Pair &p : pairs) {
        bench::printRow(file, {p.figure, micros(bench::summarize(times[p.ours])),
                               micros(bench::summarize(times[p.baseline])),
                               bench::summarize(ratios[p.figure]), p.limit});
    }
    if (file != stdout)
        std::fclose(file);
    benchmark::Shutdown();
    std::fflush(nullptr);
    std::_Exit(0); // the windows need no teardown
}
