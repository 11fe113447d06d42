// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// The painter's caches, each brought down to its budget and what the buttons alive may show
// when the event loop next runs after many buttons went.
using ReleaseFunction = void (*)(void *cache);
void enrolCache(void *cache, ReleaseFunction release);
void leaveCache(void *cache);
// Every enrolled cache brought down now.
void releaseCaches();

} // namespace corvanta
