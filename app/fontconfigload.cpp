// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fontconfigload.h"

#include <fontconfig/fontconfig.h>

#include <thread>

#include <pthread.h>
#include <sched.h>

namespace app {
namespace {

std::jthread &loader()
{
    static std::jthread thread; // joins at exit if never awaited
    return thread;
}

// A new thread is queued on its parent's processor, and Linux's scheduler may leave it waiting
// there behind the main thread while the other processors idle: the two then take turns
// instead of running side by side (under an X server the toolkit's start took a third
// longer). Kept off the processor the main thread is on, the loader runs beside it.
void keepOffThisProcessor(std::jthread &thread)
{
    cpu_set_t allowed;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        CPU_COUNT(&allowed) < 2 || !CPU_ISSET(here, &allowed))
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

void beginLoadingFontConfiguration()
{
    if (loader().joinable())
        return;
    loader() = std::jthread([] { FcInit(); });
    keepOffThisProcessor(loader());
}

void awaitFontConfiguration()
{
    // Fontconfig may be used from any thread, but a second load begun while the first is
    // under way would do the work twice: wait for it instead.
    if (loader().joinable())
        loader().join();
}

} // namespace app
