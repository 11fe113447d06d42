// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace app {

// On a desktop platform the toolkit's accessibility bridge connects to the D-Bus session bus
// the first time a widget's accessible name is set, and waits for it: milliseconds, more where
// the bus must first be launched. Begun on a thread of its own once the application object
// exists, the connection is made while the fonts are set up, and the bridge finds it ready.
// Does nothing on a platform without the bridge, or if already begun.
void beginConnectingSessionBus();

} // namespace app
