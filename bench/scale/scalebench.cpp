// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// How the button scales with the number in one window: N buttons of ours with distinct
// captions against as many QPushButtons (Fusion), for N = 10, 100, 1000 and 5000, in
// interleaved rounds (ours, then stock, round after round; a fresh window and fresh captions
// each time, so no round or size reuses another's cached captions):
//  - create: the N buttons made, placed and shown in a hidden window, from captions (and for
//    ours records) made before the clock starts;
//  - first frame: the window's first render, every button painted for the first time;
//  - second frame: the next render, where our captions are drawn into their cached images;
//  - warm repaint: the render after that, every cache warm;
//  - hover move: the pointer moved from one button to the next through the window system,
//    with the repaint it causes (leave the one, enter the other);
//  - destroy: the window deleted with its buttons;
//  - memory: heap in use once the buttons are made, less before (the painter's caches are
//    shared across rounds, so what they hold is not a figure of one round), taken in a second
//    run of the program without glibc's per-thread cache of freed blocks: mallinfo2 counts the
//    blocks that cache keeps as in use, and serves allocations from them unseen: a window of
//    ten buttons came out at half to two thirds of its size, changing from round to round.
// Times are per button (per move for the hover); a figure is the median of the per-round
// ratios with its interquartile range.
//
//   corvanta-scale-bench [--rounds R] [--sizes 10,100,...] [--out FILE]
//   corvanta-scale-bench --memory-only [--rounds R] [--sizes ...]
// --memory-only is that second run: it prints lines of "N ours(0|1) bytes-per-button".
//   corvanta-scale-bench --stock-font [--rounds R] [--sizes ...] [--out FILE]
// --stock-font gives each QPushButton the font our record gives ours, for a comparison of
// like with like: QWidget::setFont gives every widget with a font of its own its own copy.
//   corvanta-scale-bench --hold ours|stock N
// --hold makes N buttons of one side in a hidden window and ends without freeing anything,
// so that a heap profiler (heaptrack, massif) lists what the buttons hold, per allocation site.
#include "../common/report.h"

#include <controldef.h>
#include <corvanta/corvantav1.h>
#include <fonts.h>
#include <hostsettings.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <malloc.h>

#include <map>
#include <memory>

namespace {

constexpr QSize buttonSize(99, 36);
constexpr int columns = 40;
// The offscreen screen is 800 x 600: the pointer's path keeps to the buttons inside it.
constexpr QRect pointerArea(0, 0, 800, 600);

struct Figures
{
    double create = 0, firstFrame = 0, second = 0, warm = 0, hover = 0, destroy = 0; // ns each
};

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

QRect cell(int i)
{
    return QRect(QPoint((i % columns) * buttonSize.width(), (i / columns) * buttonSize.height()),
                 buttonSize);
}

// The settings of the program's default-style button, its caption replaced.
const corvanta::ButtonSettings &baseSettings()
{
    static const corvanta::ButtonSettings settings = [] {
        for (const auto &def : layout::mainWindowLayout().controls) {
            if (def.kind == layout::ControlKind::Button &&
                layout::displayName(def) == QLatin1String("MyButton1(4)")) {
                host::AssetLibrary assets;
                return host::buttonSettings(def, assets);
            }
        }
        qFatal("no MyButton1(4) in the layout");
    }();
    return settings;
}

QString caption(int round, int i)
{
    return QStringLiteral("Item %1.%2").arg(round).arg(i);
}

// What a button is made from: its caption, and for ours the record that carries it.
struct ButtonInput
{
    QString text;
    corvanta::ButtonSettings settings;
};

ButtonInput buttonInput(bool ours, const QString &text)
{
    ButtonInput input{text, {}};
    if (ours) {
        input.settings = baseSettings();
        input.settings.set(QStringLiteral("caption"), text);
    }
    return input;
}

// Whether the QPushButtons get the font of our record (--stock-font).
bool stockGetsRecordFont = false;

QWidget *makeButton(bool ours, const ButtonInput &input, QWidget *parent);

const QFont &recordFont()
{
    static const QFont font = [] {
        const std::unique_ptr<QWidget> button(
            makeButton(true, buttonInput(true, QStringLiteral("Font")), nullptr));
        return button->font();
    }();
    return font;
}

QWidget *makeButton(bool ours, const ButtonInput &input, QWidget *parent)
{
    if (!ours) {
        auto *b = new QPushButton(input.text, parent);
        if (stockGetsRecordFont)
            b->setFont(recordFont());
        return b;
    }
    QString error;
    auto *b = corvanta::Corvantav1::create(input.settings, parent, &error);
    if (!b)
        qFatal("%s", qPrintable(error));
    return b;
}

double nanosSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed());
}

std::vector<ButtonInput> buttonInputs(bool ours, int n, int tag)
{
    std::vector<ButtonInput> inputs;
    inputs.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        inputs.push_back(buttonInput(ours, caption(tag, i)));
    return inputs;
}

QWidget *makeWindow(bool ours, int n, const std::vector<ButtonInput> &inputs)
{
    auto *window = new QWidget;
    window->resize(qMin(n, columns) * buttonSize.width(),
                   ((n + columns - 1) / columns) * buttonSize.height());
    for (int i = 0; i < n; ++i) {
        QWidget *b = makeButton(ours, inputs[size_t(i)], window);
        b->setGeometry(cell(i));
    }
    return window;
}

// Heap per button of one window of one side. The captions and records are made before, as
// the program's data; the buttons keep their captions, so those count.
double bytesPerButton(bool ours, int n, int tag)
{
    const double heapBefore = heapInUse();
    std::vector<ButtonInput> inputs = buttonInputs(ours, n, tag);
    QWidget *window = makeWindow(ours, n, inputs);
    inputs = {};
    const double bytes = (heapInUse() - heapBefore) / n;
    delete window;
    return bytes;
}

// One round of one side at one size. reps windows are built in turn for the time figures of
// small sizes; the hover figure comes from the first. The windows' captions are tagged from
// firstTag on: both sides of a round and size share theirs, and no other window has them.
Figures measure(bool ours, int n, int firstTag, int reps, QImage &frame)
{
    Figures f;
    for (int rep = 0; rep < reps; ++rep) {
        const int tag = firstTag + rep;
        // The captions and records are the program's data, made before the clock starts.
        std::vector<ButtonInput> inputs = buttonInputs(ours, n, tag);
        QElapsedTimer t;
        t.start();
        QWidget *window = makeWindow(ours, n, inputs);
        f.create += nanosSince(t);
        inputs = {};

        t.restart();
        window->render(&frame);
        f.firstFrame += nanosSince(t);

        t.restart();
        window->render(&frame);
        f.second += nanosSince(t);

        t.restart();
        window->render(&frame);
        f.warm += nanosSince(t);

        if (rep == 0) {
            window->move(0, 0);
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                qFatal("the window did not come up");
            QCoreApplication::processEvents();
            std::vector<QPoint> path;
            for (int i = 0; i < n; ++i) {
                if (pointerArea.contains(cell(i)))
                    path.push_back(cell(i).center());
            }
            QTest::mouseMove(window, path.front());
            constexpr int moves = 200;
            t.restart();
            for (int m = 1; m <= moves; ++m)
                QTest::mouseMove(window, path[size_t(m) % path.size()]);
            f.hover = nanosSince(t) / moves;
        }

        t.restart();
        delete window;
        f.destroy += nanosSince(t);
    }
    f.create /= double(reps) * n;
    f.firstFrame /= double(reps) * n;
    f.second /= double(reps) * n;
    f.warm /= double(reps) * n;
    f.destroy /= double(reps) * n;
    return f;
}

std::string perButton(const bench::Summary &s)
{
    if (s.median >= 1e3)
        return bench::withSpread({s.median / 1e3, s.low / 1e3, s.high / 1e3, s.count}, "%.1f") +
               " µs";
    return bench::withSpread(s, "%.0f") + " ns";
}

// Ours first in odd rounds, the stock buttons first in even ones, so that whatever one side
// leaves behind (a warm allocator, grown tables) falls on each side alike.
bool oursFirstIn(int round)
{
    return round % 2 == 1;
}

std::string kib(const bench::Summary &s)
{
    return bench::withSpread({s.median / 1024, s.low / 1024, s.high / 1024, s.count}, "%.2f") +
           " KiB";
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 7;
    std::vector<int> sizes = {10, 100, 1000, 5000};
    std::string out;
    std::string holdSide;
    int holdCount = 0;
    bool memoryOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (a == "--sizes" && i + 1 < argc) {
            sizes.clear();
            for (const QString &s : QString::fromLatin1(argv[++i]).split(QLatin1Char(',')))
                sizes.push_back(s.toInt());
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--memory-only") {
            memoryOnly = true;
        } else if (a == "--stock-font") {
            stockGetsRecordFont = true;
        } else if (a == "--hold" && i + 2 < argc) {
            holdSide = argv[++i];
            holdCount = std::atoi(argv[++i]);
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app::installLayoutFonts();
    baseSettings();
    if (stockGetsRecordFont)
        recordFont(); // made before any window, as the records are

    if (!holdSide.empty()) {
        auto *window = new QWidget;
        for (int i = 0; i < holdCount; ++i)
            makeButton(holdSide == "ours", buttonInput(holdSide == "ours", caption(0, i)), window)
                ->setGeometry(cell(i));
        std::_Exit(0);
    }

    // One unmeasured round loads the fonts, the styles and the glyphs both sides use.
    {
        QImage frame(QSize(10 * buttonSize.width(), buttonSize.height()),
                     QImage::Format_ARGB32_Premultiplied);
        measure(true, 10, 0, 1, frame);
        measure(false, 10, 0, 1, frame);
    }
    if (memoryOnly) {
        // A window of each side and size first: the toolkit's tables that grow with the number
        // of widgets alive (the accessibility cache, the posted events) grow in the first, and
        // do not shrink when it goes, whichever side that is.
        for (const int n : sizes) {
            bytesPerButton(true, n, 0);
            bytesPerButton(false, n, 0);
        }
        // The same windows in the same order as the timed rounds, one a side and size.
        for (int r = 1; r <= rounds; ++r) {
            for (const int n : sizes) {
                for (const bool ours : {oursFirstIn(r), !oursFirstIn(r)})
                    std::printf("%d %d %.3f\n", n, int(ours), bytesPerButton(ours, n, r * 1000));
            }
        }
        std::fflush(nullptr);
        std::_Exit(0);
    }

    struct Series
    {
        std::vector<double> ours[7], stock[7], ratio[7];
    };
    const char *figureNames[7] = {"create",     "first frame", "second frame", "warm repaint",
                                  "hover move", "destroy",     "memory"};
    std::map<int, Series> series;
    for (int r = 1; r <= rounds; ++r) {
        // A round's windows take the tags of its thousand in turn: the captions are as long
        // in every round and size (a longer one reaches closer to the border, where its
        // glyphs' exact bounds are worked out), and none is another window's.
        int tag = r * 1000;
        for (const int n : sizes) {
            // Small windows are built several times a round, so that each figure is a sum of
            // at least a few thousand buttons.
            const int reps = qMax(1, 2000 / n);
            const int firstTag = tag;
            tag += reps;
            if (tag > (r + 1) * 1000)
                qFatal("the sizes take more than a thousand windows a round");
            QImage frame(QSize(qMin(n, columns) * buttonSize.width(),
                               ((n + columns - 1) / columns) * buttonSize.height()),
                         QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::white);
            Figures a, b;
            if (oursFirstIn(r)) {
                a = measure(true, n, firstTag, reps, frame);
                b = measure(false, n, firstTag, reps, frame);
            } else {
                b = measure(false, n, firstTag, reps, frame);
                a = measure(true, n, firstTag, reps, frame);
            }
            const double oa[6] = {a.create, a.firstFrame, a.second, a.warm, a.hover, a.destroy};
            const double ob[6] = {b.create, b.firstFrame, b.second, b.warm, b.hover, b.destroy};
            Series &s = series[n];
            for (int k = 0; k < 6; ++k) {
                s.ours[k].push_back(oa[k]);
                s.stock[k].push_back(ob[k]);
                s.ratio[k].push_back(oa[k] / ob[k]);
            }
        }
        std::fprintf(stderr, "round %d of %d done\n", r, rounds);
    }
    {
        // The memory figures come from a run of this program without the per-thread cache.
        QProcess memoryRun;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString tunables = env.value(QStringLiteral("GLIBC_TUNABLES"));
        env.insert(QStringLiteral("GLIBC_TUNABLES"),
                   (tunables.isEmpty() ? QString() : tunables + QLatin1Char(':')) +
                       QStringLiteral("glibc.malloc.tcache_count=0"));
        memoryRun.setProcessEnvironment(env);
        QStringList sizeList;
        for (const int n : sizes)
            sizeList << QString::number(n);
        memoryRun.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = {QStringLiteral("--memory-only"), QStringLiteral("--rounds"),
                                 QString::number(rounds), QStringLiteral("--sizes"),
                                 sizeList.join(QLatin1Char(','))};
        if (stockGetsRecordFont)
            arguments << QStringLiteral("--stock-font");
        memoryRun.start(QCoreApplication::applicationFilePath(), arguments);
        if (!memoryRun.waitForFinished(-1) || memoryRun.exitCode() != 0)
            qFatal("the memory run failed");
        std::map<int, std::vector<double>> ours, stock;
        for (const QByteArray &line : memoryRun.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3)
                (fields[1] == "1" ? ours : stock)[fields[0].toInt()].push_back(
                    fields[2].toDouble());
        }
        for (const int n : sizes) {
            Series &s = series[n];
            if (ours[n].size() != stock[n].size())
                qFatal("the memory run gave %zu figures of ours and %zu of stock at N = %d",
                       ours[n].size(), stock[n].size(), n);
            for (size_t i = 0; i < ours[n].size(); ++i) {
                s.ours[6].push_back(ours[n][i]);
                s.stock[6].push_back(stock[n][i]);
                s.ratio[6].push_back(ours[n][i] / stock[n][i]);
            }
        }
    }

    std::FILE *file = out.empty() ? stdout : std::fopen(out.c_str(), "w");
    if (!file)
        qFatal("cannot write %s", out.c_str());
    std::fprintf(file,
                 "Scaling, N buttons with distinct captions in one window, %d interleaved "
                 "rounds; per button (hover: per move), memory: heap once created%s.\n\n",
                 rounds,
                 stockGetsRecordFont ? "; each QPushButton given our record's font, for "
                                       "comparison: no targets"
                                     : "");
    bench::printHeader(file, stockGetsRecordFont ? "QPushButton, record's font" : "QPushButton");
    for (const int n : sizes) {
        const Series &s = series[n];
        for (int k = 0; k < 7; ++k) {
            const auto ours = bench::summarize(s.ours[k]);
            const auto stock = bench::summarize(s.stock[k]);
            bench::printRow(file,
                            {"N = " + std::to_string(n) + ", " + figureNames[k],
                             k == 6 ? kib(ours) : perButton(ours),
                             k == 6 ? kib(stock) : perButton(stock), bench::summarize(s.ratio[k]),
                             stockGetsRecordFont ? std::nullopt : std::optional(1.0)});
        }
    }
    if (file != stdout)
        std::fclose(file);
    std::fflush(nullptr);
    std::_Exit(0);
}
