// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace bench {

// Ends the process as soon as the window's first frame is out: on the window's first paint
// event a zero timer is started, which fires once that paint (children included) has been
// flushed and the event loop is idle. _Exit skips every destructor, so teardown is not
// part of what is measured.
class ExitAfterFirstFrame : public QObject
{
public:
    explicit ExitAfterFirstFrame(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_armed) {
            m_armed = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_armed = false;
};

} // namespace bench
