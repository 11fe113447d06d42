// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fontconfigload.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace app {
namespace {

std::jthread &loader()
{
    static std::jthread thread; // joins at exit if never awaited
    return thread;
}

} // namespace

void beginLoadingFontConfiguration()
{
    if (!loader().joinable())
        loader() = std::jthread([] { FcInit(); });
}

void awaitFontConfiguration()
{
    // Fontconfig may be used from any thread, but a second load begun while the first is
    // under way would do the work twice: wait for it instead.
    if (loader().joinable())
        loader().join();
}

} // namespace app
