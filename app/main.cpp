#include "startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit aborts without a display; say so plainly instead.
bool displayAvailable()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("corvanta-demo: no display to open its window on (DISPLAY is not set); "
                   "run it in a desktop session, or headless with: xvfb-run corvanta-demo\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    return app::runProgram();
}
