#pragma once

namespace app {

// Makes the layout's faces available: Tahoma, MS Sans Serif and Fixedsys from the system,
// else from the metric-compatible copies Debian's fonts-wine ships in its own folder, else
// substitutes of similar metrics.
void installLayoutFonts();

} // namespace app
