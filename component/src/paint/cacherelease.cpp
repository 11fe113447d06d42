// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "cacherelease.h"

#include "buttoncensus.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace corvanta {
namespace {

std::vector<ReleasableCache *> &enrolled()
{
    // Built on first use, inside the first cache's constructor, so it exists before that cache is
    // complete and, for static caches, is destroyed only after their destructors have taken them
    // out of it.
    static std::vector<ReleasableCache *> caches;
    return caches;
}

bool releasePending = false;

void releaseCaches()
{
    for (ReleasableCache *cache : enrolled())
        cache->release();
}

} // namespace

ReleasableCache::ReleasableCache()
{
    enrolled().push_back(this);
}

ReleasableCache::~ReleasableCache()
{
    std::erase(enrolled(), this);
}

void ButtonCensus::releaseWhenIdle()
{
    QCoreApplication *application = QCoreApplication::instance();
    // One queued call serves all requests made before it runs; without an application there is no
    // event loop to queue it on.
    if (releasePending || !application || QCoreApplication::closingDown())
        return;
    releasePending = true;
    QMetaObject::invokeMethod(
        application,
        [] {
            // Cleared first, so a request made during the release queues another. The live count
            // is read now, not when the call was queued.
            releasePending = false;
            s_peak = s_live;
            releaseCaches();
        },
        Qt::QueuedConnection);
}

} // namespace corvanta
