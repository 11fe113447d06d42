// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace app {

// The font configuration (its files parsed, its caches read) is the largest single cost of
// start-up and needs nothing of the toolkit: begun on a thread of its own before the
// application object connects to the display, it is ready by the time the fonts are first
// looked up. Awaiting it is a no-op if it was never begun or is already awaited.
void beginLoadingFontConfiguration();
void awaitFontConfiguration();

} // namespace app
