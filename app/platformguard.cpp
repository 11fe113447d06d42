#include "platformguard.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
PlatformGuard *active = nullptr;

QString oneLine(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "))
        .trimmed();
}
} // namespace

PlatformGuard::PlatformGuard(const QStringList &platforms) : m_platforms(platforms)
{
    active = this;
    m_previous = qInstallMessageHandler(handle);
}

PlatformGuard::~PlatformGuard()
{
    qInstallMessageHandler(m_previous);
    active = nullptr;
    for (const Held &held : m_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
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
    QString line =
        QStringLiteral("corvanta-demo: the window system could not be started (tried %1)")
            .arg(platforms.isEmpty() ? QStringLiteral("no platform")
                                     : platforms.join(QLatin1String(", ")));
    if (!reasons.isEmpty())
        line += QStringLiteral(": ") + reasons.join(QLatin1String("; "));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    if (const auto match = available.match(fatal); match.hasMatch())
        line += QStringLiteral("; the platform plugins at hand are: ") + match.captured(1);
    else if (reasons.isEmpty())
        line += QStringLiteral(": ") + oneLine(fatal);
    return line + QStringLiteral("; check QT_QPA_PLATFORM or -platform, or run it headless with: "
                                 "xvfb-run corvanta-demo");
}

void PlatformGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        active->m_held.push_back({type, QByteArray(context.category), text});
        return;
    }
    QStringList said;
    for (const Held &held : active->m_held)
        if (held.type != QtDebugMsg && held.type != QtInfoMsg)
            said << held.text;
    const QByteArray line = failureLine(active->m_platforms, said, text).toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // The toolkit is half started: leave at once, without its exit handlers.
    std::_Exit(2);
}

} // namespace app
