// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttoncensus.h"
#include "cacherelease.h"

#include <QHash>

#include <list>
#include <utility>

namespace corvanta {

// A least-recently-used cache whose budget gives way to what may be on screen: the two most
// recently used entries for every button alive are never evicted, so a window that repaints
// more buttons than the budget holds keeps them all rather than miss on every paint. The rest go,
// least recently used first, once the total cost exceeds the budget, a few at each insert; so once
// buttons go, what they used goes too, however fast new ones come. The budgets are for what buttons
// gone used (a dialog opened again): kept small, what is looked up stays in the processor's caches,
// and a new caption's paint is a sixth cheaper than with budgets of a thousand entries.
template <typename Key, typename T> class RecentCache : public ReleasableCache
{
public:
    explicit RecentCache(qint64 budget) : m_budget(budget) {}

    // The entry for key, marked as used now; nullptr when there is none. The key may be a
    // probe of another type that compares equal to its key and hashes as it: a lookup then
    // copies nothing.
    template <typename Probe = Key> T *find(const Probe &key)
    {
        const Iterator entry = lookUp(key, hashOf(key));
        if (entry == m_entries.end())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, entry);
        return &entry->value;
    }

    // Adds or replaces the entry for key, then evicts what the budget and recent use allow.
    T &insert(Key key, T value, qint64 cost)
    {
        const size_t hash = hashOf(key);
        if (const Iterator old = lookUp(key, hash); old != m_entries.end())
            drop(old);
        m_entries.push_front({std::move(key), std::move(value), cost, hash});
        m_index.insert(hash, m_entries.begin());
        m_total += cost;
        trim();
        return m_entries.front().value;
    }

    qint64 totalCost() const { return m_total; }
    qsizetype size() const { return m_index.size(); }

private:
    struct Entry
    {
        Key key;
        T value;
        qint64 cost;
        size_t hash; // of key, so that evicting the entry hashes nothing
    };
    using Iterator = typename std::list<Entry>::iterator;

    template <typename Probe> static size_t hashOf(const Probe &key)
    {
        using QT_PREPEND_NAMESPACE(qHash); // Qt's own, where the key's is not found by its type
        return qHash(key, size_t(0));
    }

    template <typename Probe> Iterator lookUp(const Probe &key, size_t hash)
    {
        const auto [first, last] = m_index.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if ((*it)->key == key)
                return *it;
        }
        return m_entries.end();
    }

    void drop(Iterator entry)
    {
        m_total -= entry->cost;
        m_index.remove(entry->hash, entry);
        m_entries.erase(entry);
    }

    // What the budget and the buttons alive allow to go, at most limit entries of it.
    void evict(size_t limit)
    {
        // The newest entry always stays: it is the one just asked for.
        const size_t kept = qMax<size_t>(1, entriesPerButton * size_t(ButtonCensus::live()));
        for (size_t n = 0; n < limit && m_total > m_budget && m_entries.size() > kept; ++n)
            drop(std::prev(m_entries.end()));
    }

    // A few entries an insert: a window closed with thousands of buttons would otherwise be
    // paid for all at once by the next paint that misses, a stall of milliseconds. Each insert
    // adds one entry, so the cache still comes down to its budget; when the event loop runs
    // after many buttons went, it comes down at once.
    void trim() { evict(evictionsPerInsert); }
    void release() override { evict(m_entries.size()); }

    static constexpr int evictionsPerInsert = 16;
    static constexpr size_t entriesPerButton = 2; // the state shown, and one it was in before

    qint64 m_budget;
    qint64 m_total = 0;
    std::list<Entry> m_entries; // most recently used first
    // By the keys' hashes: a key is hashed once a lookup, and keys that share a hash are
    // told apart by comparing them.
    QMultiHash<size_t, Iterator> m_index;
};

} // namespace corvanta
