// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace app {

// Installs, once, the accessible interfaces of the window's own widgets: the main window
// reads as a window named by its caption, a label as static text named by its caption.
void installAccessibility();

} // namespace app
