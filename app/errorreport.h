// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace app {

// A failure that ends the program with the error report.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The error report: a message box naming the error; the same text goes to stderr.
void showErrorReport(const QString &message);

// What follows a report from a running program: by default the event loop ends with status 1.
// Tests replace it to stay alive; the previous action is returned.
using ProgramEnd = void (*)();
ProgramEnd setProgramEnd(ProgramEnd end);

// The error report, then the end of the program.
void reportFailure(const QString &message);

// Runs a handler; a failure inside it goes to the error report and ends the program.
template <typename Handler> void runGuarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportFailure(QString::fromStdString(e.what()));
    }
}

} // namespace app
