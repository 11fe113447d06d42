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

// The error report: a message box naming the error. The program then ends with status 1.
void showErrorReport(const QString &message);

// Runs a handler; a failure inside it goes to the error report and ends the program.
template <typename Handler> void runGuarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showErrorReport(QString::fromStdString(e.what()));
    }
}

} // namespace app
