// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <displayprobe.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

using Variables = QHash<QByteArray, QByteArray>;

// Wraps a table as the lookup the probe takes, so a row sets its variables without touching the
// process's own environment. The table is captured by copy, because callers pass temporaries. A
// variable that is absent gives nullopt while one set to "" gives an empty value; rows such as
// "empty DISPLAY" rely on that difference.
app::Environment environmentOf(const Variables &variables)
{
    return [variables](const char *name) -> std::optional<QByteArray> {
        const auto it = variables.find(QByteArray(name));
        if (it == variables.end())
            return std::nullopt;
        return *it;
    };
}

// A Unix socket at path; listening, or bound and closed as a compositor that died leaves it.
bool makeSocket(const QString &path, bool listening, int *fd)
{
    // Zeroed, so that the path is followed by a NUL although only its own bytes are copied.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    *fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind is what creates the socket file at path.
    if (*fd < 0 || ::bind(*fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return false;
    // Nobody calls accept: the kernel completes connections to a listening socket from its
    // backlog, which is enough for a probe that only connects.
    if (listening)
        return ::listen(*fd, 4) == 0;
    ::close(*fd);
    *fd = -1;
    // Closing does not remove the socket file, so the path still exists but a connection to it is
    // refused. The descriptor is set to -1 so that the caller has nothing to close.
    return true;
}

// An X display number with no server behind it.
QByteArray freeDisplay()
{
    // A number is taken as free only when it has neither a socket nor a lock file, since either
    // may belong to a server. The result has the form of a DISPLAY value, such as ":97".
    for (int n = 97; n < 400; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return ':' + QByteArray::number(n);
    // All numbers from 97 to 399 are in use; initTestCase fails on the empty result.
    return {};
}

} // namespace

class DisplayProbeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void platformsAreThoseTheToolkitTries_data();
    void platformsAreThoseTheToolkitTries();
    void probeNamesWhatWasTried_data();
    void probeNamesWhatWasTried();
    void reachableXServerPasses();

private:
    QTemporaryDir m_runtime; // stands in for XDG_RUNTIME_DIR
    // The listening socket behind wayland-live. It stays open for the whole run, as closing it
    // would turn that socket into a stale one.
    int m_compositor = -1;
    // A display such as ":97" that had no server when the run began.
    QByteArray m_unused;
};

// Runs before the _data functions, which build their rows from m_runtime and m_unused. A failure
// here keeps the other tests from running.
void DisplayProbeTest::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(makeSocket(m_runtime.filePath("wayland-live"), true, &m_compositor));
    int stale = -1;
    QVERIFY(makeSocket(m_runtime.filePath("wayland-stale"), false, &stale));
    m_unused = freeDisplay();
    QVERIFY(!m_unused.isEmpty());
}

void DisplayProbeTest::cleanupTestCase()
{
    // The descriptor is still -1 if set-up stopped before the socket was made. It is also closed
    // here if bind or listen failed, because makeSocket hands it back either way.
    if (m_compositor >= 0)
        ::close(m_compositor);
}

// The order of the expected names counts: it is the order in which the platforms are tried.
void DisplayProbeTest::platformsAreThoseTheToolkitTries_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Variables>("env");
    QTest::addColumn<QStringList>("expected");
    const QStringList none{"corvanta-demo"};
    QTest::newRow("default") << none << Variables{} << QStringList{"xcb"};
    QTest::newRow("X11 session") << none << Variables{{"XDG_SESSION_TYPE", "x11"}}
                                 << QStringList{"xcb"};
    QTest::newRow("Wayland session")
        << none << Variables{{"XDG_SESSION_TYPE", "wayland"}} << QStringList{"wayland", "xcb"};
    // The variable's presence is enough: even with an empty value it puts wayland ahead of xcb in
    // an X11 session.
    QTest::newRow("WAYLAND_DISPLAY in an X11 session")
        << none << Variables{{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", ""}}
        << QStringList{"wayland", "xcb"};
    // The name is given in capitals and expected in lower case.
    QTest::newRow("QT_QPA_PLATFORM over the session")
        << none << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "XCB"}}
        << QStringList{"xcb"};
    QTest::newRow("empty QT_QPA_PLATFORM")
        << none << Variables{{"QT_QPA_PLATFORM", ""}} << QStringList{"xcb"};
    // The list is split at semicolons, and what follows a colon is dropped:
    // "wayland:foo=1;offscreen" gives wayland, then offscreen.
    QTest::newRow("list with arguments")
        << none << Variables{{"QT_QPA_PLATFORM", "wayland:foo=1;offscreen"}}
        << QStringList{"wayland", "offscreen"};
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"corvanta-demo", "-platform", "minimal"}
        << Variables{{"QT_QPA_PLATFORM", "xcb"}} << QStringList{"minimal"};
    QTest::newRow("--platform") << QStringList{"corvanta-demo", "--platform", "offscreen:size=1"}
                                << Variables{} << QStringList{"offscreen"};
    // As the last argument the option has nothing to take, so the default applies as if it were
    // not there.
    QTest::newRow("-platform without a value")
        << QStringList{"corvanta-demo", "-platform"} << Variables{} << QStringList{"xcb"};
}

void DisplayProbeTest::platformsAreThoseTheToolkitTries()
{
    QFETCH(QStringList, args);
    QFETCH(Variables, env);
    QFETCH(QStringList, expected);
    QCOMPARE(app::platformsToTry(args, environmentOf(env)), expected);
}

void DisplayProbeTest::probeNamesWhatWasTried_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Variables>("env");
    // Empty: a window can be opened. Otherwise the line must match.
    QTest::addColumn<QString>("expected");
    const QStringList none{"corvanta-demo"};
    const QByteArray runtime = QFile::encodeName(m_runtime.path());
    // The folder's path is needed in two forms: escaped for the patterns, and as plain bytes in
    // runtime for the variables.
    const QString dir = QRegularExpression::escape(m_runtime.path());
    // The $ ties the advice to the end of the message. Together with a leading ^, the rows that
    // use it check the message from its first word to its last.
    const QString headless = QStringLiteral(" with: xvfb-run corvanta-demo$");

    QTest::newRow("no display") << none << Variables{}
                                << "^corvanta-demo: no display to open its window on: X11: DISPLAY "
                                   "is not set; run it in a desktop session, or headless" +
                                       headless;
    QTest::newRow("empty DISPLAY") << none << Variables{{"DISPLAY", ""}}
                                   << "X11: DISPLAY is not set; run it in a desktop session";
    QTest::newRow("no X server there")
        << none << Variables{{"DISPLAY", m_unused}}
        << "^corvanta-demo: no display to open its window on: X11: no X server accepts a "
           "connection at DISPLAY=" +
               QString::fromLatin1(m_unused) + "; check DISPLAY, or run it headless" + headless;
    QTest::newRow("not a display name") << none << Variables{{"DISPLAY", "nonsense"}}
                                        << "X11: DISPLAY=nonsense is not a display name; check "
                                           "DISPLAY";
    // The advice must follow the source of the value: it names -display, not the variable that was
    // overridden.
    QTest::newRow("-display over DISPLAY")
        << QStringList{"corvanta-demo", "-display", QString::fromLatin1(m_unused)}
        << Variables{{"DISPLAY", "nonsense"}}
        << "X11: no X server accepts a connection at -display " + QString::fromLatin1(m_unused) +
               "; check -display";
    QTest::newRow("stale compositor")
        << none << Variables{{"WAYLAND_DISPLAY", "wayland-stale"}, {"XDG_RUNTIME_DIR", runtime}}
        << "Wayland: no compositor listens at " + dir +
               "/wayland-stale any more; X11: DISPLAY is not set; check WAYLAND_DISPLAY, or run";
    QTest::newRow("no compositor socket")
        << none << Variables{{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", runtime}}
        << "Wayland: no compositor socket at " + dir + "/wayland-9; X11";
    // With no WAYLAND_DISPLAY, the name looked for is wayland-0.
    QTest::newRow("Wayland session, default socket")
        << none << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}}
        << "Wayland: no compositor socket at " + dir + "/wayland-0;";
    // XDG_RUNTIME_DIR is left unset here, so the row passes only if an absolute path is used as it
    // stands.
    QTest::newRow("absolute socket path")
        << none << Variables{{"WAYLAND_DISPLAY", runtime + "/wayland-stale"}}
        << "Wayland: no compositor listens at " + dir + "/wayland-stale any more";
    // The socket exists and listens, yet a relative name cannot be resolved without the runtime
    // folder.
    QTest::newRow("no runtime folder")
        << none << Variables{{"WAYLAND_DISPLAY", "wayland-live"}}
        << "Wayland: XDG_RUNTIME_DIR is not set, so wayland-live cannot be found; X11: DISPLAY "
           "is not set; check XDG_RUNTIME_DIR, or run";
    QTest::newRow("both unreachable, both named")
        << none
        << Variables{{"WAYLAND_DISPLAY", "wayland-stale"},
                     {"XDG_RUNTIME_DIR", runtime},
                     {"DISPLAY", m_unused}}
        << "wayland-stale any more; X11: no X server .*; check WAYLAND_DISPLAY or check DISPLAY";
    // DISPLAY is unset too: one platform that can be reached is enough.
    QTest::newRow("live compositor")
        << none << Variables{{"WAYLAND_DISPLAY", "wayland-live"}, {"XDG_RUNTIME_DIR", runtime}}
        << QString();
    // WAYLAND_SOCKET carries the number of a descriptor that is already connected, so neither a
    // socket name nor a runtime folder is needed.
    QTest::newRow("handed-over Wayland connection")
        << QStringList{"corvanta-demo", "-platform", "wayland"}
        << Variables{{"WAYLAND_SOCKET", "3"}} << QString();
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY")
        << none << Variables{{"QT_QPA_PLATFORM", "xcb"}} << "X11: DISPLAY is not set";
    QTest::newRow("offscreen needs no display")
        << none << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << QString();
    // Had the variable won over the option, xcb without DISPLAY would be reported.
    QTest::newRow("-platform minimal needs no display")
        << QStringList{"corvanta-demo", "-platform", "minimal"}
        << Variables{{"QT_QPA_PLATFORM", "xcb"}} << QString();
    // The runtime folder holds no wayland-0, so wayland fails and offscreen makes the list pass.
    QTest::newRow("falls back past an unreachable one")
        << none << Variables{{"QT_QPA_PLATFORM", "wayland;offscreen"}, {"XDG_RUNTIME_DIR", runtime}}
        << QString();
    QTest::newRow("an unknown platform is left to the toolkit")
        << none << Variables{{"QT_QPA_PLATFORM", "bogus"}} << QString();
}

void DisplayProbeTest::probeNamesWhatWasTried()
{
    QFETCH(QStringList, args);
    QFETCH(Variables, env);
    QFETCH(QString, expected);
    const QString problem = app::displayProblem(args, environmentOf(env));
    // Needs a branch of its own: an empty pattern matches any text, so the check below would
    // accept whatever problem was reported.
    if (expected.isEmpty()) {
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.contains(QRegularExpression(expected)), qPrintable(problem));
    // The patterns alone would not notice a line break at the very end, because $ also matches
    // just before one.
    QVERIFY(!problem.contains(QLatin1Char('\n')));
}

void DisplayProbeTest::reachableXServerPasses()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    // Xvfb picks a free display itself and writes its number to the given descriptor.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
    QVERIFY(server.waitForStarted());
    QByteArray number;
    // The number may arrive in pieces, and only the newline shows that it is complete: "1" could
    // be the start of "10". The wait gives up after ten seconds without output or when the server
    // exits, and the check below then fails.
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    QVERIFY2(number.contains('\n'), "Xvfb gave no display number");
    const QByteArray display = ':' + number.trimmed();
    app::DisplayHold hold;
    const QString problem =
        app::displayProblem({"corvanta-demo"}, environmentOf({{"DISPLAY", display}}), &hold);
    // Held open, so that a server with no other client does not reset before the toolkit
    // connects.
    const bool held = bool(hold);
    // The connection is dropped and the server stopped before the results are checked, since a
    // failing check returns at once and would skip this.
    hold.reset();
    server.terminate();
    server.waitForFinished();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(held);
}

// No GUI application is created, so the test itself can run where there is no display.
QTEST_GUILESS_MAIN(DisplayProbeTest)
#include "tst_displayprobe.moc"
