// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "platformguard.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
// Queues the toolkit's messages while a guard lives, then either replays them or turns a fatal one
// into a single line on stderr. The constructor swaps the message handler in, handle() appends to
// the guard's m_held under its mutex, and the destructor puts the previous handler back and passes
// the queue on in order. A fatal message goes through failureLine() instead and ends the process.
// The handler is a plain function without an object, so it finds the guard through this one
// pointer; two guards must not live at once.
PlatformGuard *active = nullptr;

// Folds each line break and the white space around it into one blank, so a message of several
// lines fits the single line of the report.
QString oneLine(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "))
        .trimmed();
}
} // namespace

PlatformGuard::PlatformGuard(const QStringList &platforms) : m_platforms(platforms)
{
    // Set before the handler goes in, because handle() dereferences it on the first message.
    active = this;
    m_previous = qInstallMessageHandler(handle);
}

PlatformGuard::~PlatformGuard()
{
    // Restored before the replay: a message sent while m_held is walked must not be appended to
    // it.
    qInstallMessageHandler(m_previous);
    active = nullptr;
    for (const Held &held : m_held) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        if (m_previous)
            m_previous(held.type, context, held.text);
        else
            qt_message_output(held.type, context, held.text);
    }
}

QString PlatformGuard::failureLine(const QStringList &platforms, const QStringList &said,
                                   const QString &fatal)
{
    QStringList reasons;
    for (const QString &s : said)
        reasons << oneLine(s);
    // The toolkit's own verdict when no plugin started at all only says which ones exist.
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    const auto match = available.match(fatal);
    // On a match only the plugin list is kept, for the end of the line: "Available platform
    // plugins are: xcb, offscreen." yields "xcb, offscreen".
    if (!match.hasMatch())
        reasons << oneLine(fatal);
    QString line =
        QStringLiteral("corvanta-demo: the window system could not be started (tried %1)")
            .arg(platforms.isEmpty() ? QStringLiteral("no platform")
                                     : platforms.join(QLatin1String(", ")));
    if (!reasons.isEmpty())
        line += QStringLiteral(": ") + reasons.join(QLatin1String("; "));
    if (match.hasMatch())
        line += QStringLiteral("; the platform plugins at hand are: ") + match.captured(1);
    return line + QStringLiteral("; check QT_QPA_PLATFORM or -platform, or run it headless with: "
                                 "xvfb-run corvanta-demo");
}

void PlatformGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(active->m_mutex);
    if (type != QtFatalMsg) {
        // The context holds bare pointers, so its strings are copied to last until the replay.
        active->m_held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                                  QByteArray(context.function), context.line, text});
        return;
    }
    QStringList said;
    // What the platform plugins said; not unrelated warnings from elsewhere.
    for (const Held &held : active->m_held)
        if (held.type == QtCriticalMsg ||
            (held.type == QtWarningMsg && held.category.startsWith("qt.qpa")))
            said << held.text;
    const QByteArray line = failureLine(active->m_platforms, said, text).toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // The toolkit is half started: leave at once, without its exit handlers.
    std::_Exit(2);
}

} // namespace app
