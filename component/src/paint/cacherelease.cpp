// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "cacherelease.h"

#include "buttoncensus.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace corvanta {
namespace {

std::vector<std::pair<void *, ReleaseFunction>> &enrolled()
{
    static std::vector<std::pair<void *, ReleaseFunction>> caches;
    return caches;
}

bool releasePending = false;

} // namespace

void enrolCache(void *cache, ReleaseFunction release)
{
    enrolled().emplace_back(cache, release);
}

void leaveCache(void *cache)
{
    std::erase_if(enrolled(), [cache](const auto &entry) { return entry.first == cache; });
}

void releaseCaches()
{
    releasePending = false;
    ButtonCensus::s_peak = ButtonCensus::s_live;
    for (const auto &[cache, release] : enrolled())
        release(cache);
}

void ButtonCensus::releaseWhenIdle()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (releasePending || !application || QCoreApplication::closingDown())
        return;
    releasePending = true;
    QMetaObject::invokeMethod(application, &releaseCaches, Qt::QueuedConnection);
}

} // namespace corvanta
