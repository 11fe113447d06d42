// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace app {

class MainWindow;

// The program's start-up inside a running QApplication: the layout's fonts, the component
// from the program's folder, every control and the load step, then the centred show and the
// event loop. beforeShow sees the built window just before it is shown. Returns the event
// loop's status, or 1 after the error report when the window cannot be built.
int runProgram(const std::function<void(MainWindow *)> &beforeShow = {});

} // namespace app
