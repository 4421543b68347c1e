/*
 * Keeps one flat list of callbacks, each with a unique id, and matches a posted name and object
 * against it in order of registration. Posting first collects the ids of the matching entries,
 * then looks each one up again before calling it, so callbacks may add or remove observers freely.
 */
#include "platform/cocoa/nsnotificationcenter.h"

#include <algorithm>

NSNotificationCenter* NSNotificationCenter::defaultCenter()
{
    static auto* center = new NSNotificationCenter;
    return center;
}

void NSNotificationCenter::addObserver(const void* observer, const std::string& name, const NSObject* object,
                                       Callback callback)
{
    // Calling an empty std::function throws, so none is ever stored.
    if (!callback)
        return;
    m_entries.push_back(Entry{m_nextId++, observer, name, object, std::move(callback)});
}

void NSNotificationCenter::removeObserver(const void* observer)
{
    std::erase_if(m_entries, [&](const Entry& e) { return e.observer == observer; });
}

void NSNotificationCenter::removeObserver(const void* observer, const std::string& name, const NSObject* object)
{
    std::erase_if(m_entries, [&](const Entry& e) {
        // An empty name or null object here widens the removal to any value; it does not look for
        // entries registered with one.
        return e.observer == observer && (name.empty() || e.name == name) && (!object || e.object == object);
    });
}

void NSNotificationCenter::postNotification(const NSNotification& notification)
{
    // Ids stay valid when the vector grows or shifts, unlike iterators. If ids 1, 2 and 3 match
    // and callback 1 removes entry 2, the lookup skips 2 and still calls 3.
    std::vector<long> ids;
    for (const Entry& e : m_entries)
    {
        if ((e.name.empty() || e.name == notification.name) && (!e.object || e.object == notification.object))
            ids.push_back(e.id);
    }
    for (long id : ids)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
        if (it == m_entries.end())
            continue;
        Callback callback = it->callback;  // the entry may go while it runs
        callback(notification);
    }
}

void NSNotificationCenter::postNotificationName(const std::string& name, NSObject* object)
{
    postNotification(NSNotification{name, object});
}
