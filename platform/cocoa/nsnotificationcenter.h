#pragma once
// Notifications: a name and the object that posts it. Observers register a callback for a name
// and, optionally, one object; the controls post their change notifications here (only for a
// user's edits, never for values the program sets).
#include <functional>
#include <string>
#include <vector>

class NSObject;

inline constexpr const char* NSControlTextDidChangeNotification = "NSControlTextDidChangeNotification";
inline constexpr const char* NSControlTextDidEndEditingNotification = "NSControlTextDidEndEditingNotification";
inline constexpr const char* NSTextDidChangeNotification = "NSTextDidChangeNotification";
inline constexpr const char* NSTableViewSelectionDidChangeNotification = "NSTableViewSelectionDidChangeNotification";
inline constexpr const char* NSWindowWillCloseNotification = "NSWindowWillCloseNotification";

struct NSNotification
{
    std::string name;
    NSObject* object = nullptr;
};

class NSNotificationCenter
{
public:
    using Callback = std::function<void(const NSNotification&)>;

    static NSNotificationCenter* defaultCenter();

    // Calls back for notifications of this name (empty: every name) from this object (nil: any).
    // The observer is only a key for removeObserver.
    void addObserver(const void* observer, const std::string& name, const NSObject* object, Callback callback);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name, const NSObject* object);

    // Observers added while posting are not called for this notification; observers removed
    // while posting are not called any more.
    void postNotification(const NSNotification& notification);
    void postNotificationName(const std::string& name, NSObject* object);

private:
    struct Entry
    {
        long id;
        const void* observer;
        std::string name;
        const NSObject* object;
        Callback callback;
    };
    std::vector<Entry> m_entries;
    long m_nextId = 1;
};
