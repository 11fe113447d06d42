// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace app {

// Guards the start of the toolkit's platform: while it lives, the toolkit's messages are held
// back; should the platform fail to start, which the toolkit treats as fatal, one line naming
// the platforms tried and the toolkit's reason goes to stderr and the program exits with
// status 2 instead of aborting. Once the platform runs, the held messages go out as usual.
class PlatformGuard
{
public:
    explicit PlatformGuard(const QStringList &platforms);
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;

    // The line for a fatal message of the toolkit, given what it said before.
    static QString failureLine(const QStringList &platforms, const QStringList &said,
                               const QString &fatal);

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category, file, function;
        int line;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QStringList m_platforms;
    std::mutex m_mutex; // messages can come from the toolkit's other threads
    std::vector<Held> m_held;
    QtMessageHandler m_previous = nullptr;
};

} // namespace app
