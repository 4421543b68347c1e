#pragma once
// The root of our Cocoa model: reference counting, autorelease pools, dynamic messages
// (target/action) and the nil rules the framework relies on.
//
// Ownership follows Cocoa: an object made with `new` belongs to its maker with a retain count of
// 1; release() frees it when the count reaches 0; autorelease() hands one reference to the
// innermost autorelease pool, which releases it when drained. The application drains a pool at
// the end of each event and of each modal step (nsapplication.h). Destructors are protected:
// objects are never deleted directly and never live on the stack.
//
// Nil: in Cocoa a message to nil does nothing and answers 0. C++ member calls on a null pointer
// are not allowed, so callers that may hold nil use one of:
//   nsCast<NSTextField>(obj)      null-safe dynamic_cast (isKindOfClass: and the cast in one),
//   NSMSG(obj, intValue())        sends the call when obj is not nil and answers a value-initialised
//                                 result (0, false, nullptr, empty string) when it is,
//   NSRetain / NSRelease / NSAutorelease(obj)   null-safe reference counting.
//
// Selectors: a Cocoa selector becomes a C++ member named by its pieces with the colons dropped
// (`selectRow:byExtendingSelection:` is selectRowByExtendingSelection). For the dynamic part of
// Cocoa (target/action, actions named in window descriptions) a selector is its Cocoa text, a
// SEL such as "OnOK:", and performSelector dispatches it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

typedef intptr_t NSInteger;
typedef uintptr_t NSUInteger;
typedef std::string SEL;

class NSObject
{
public:
    NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    NSObject* retain();
    void release();
    NSObject* autorelease();
    NSUInteger retainCount() const { return m_retainCount; }

    // Dynamic messages. performSelector answers whether the receiver understood the selector;
    // an object that does not understand it does nothing (our model never raises). Subclasses
    // that take actions override both, calling the base for the selectors they do not know.
    virtual bool respondsToSelector(const SEL& selector) const;
    virtual bool performSelector(const SEL& selector, NSObject* sender);

    // The Cocoa class name, for traces and for the Qt front's choice of widget.
    virtual const char* className() const { return "NSObject"; }

    // Objects alive in the whole program; tests use it to see that nothing leaked or was freed twice.
    static long liveObjectCount();

protected:
    virtual ~NSObject();

private:
    NSUInteger m_retainCount = 1;
};

// isKindOfClass: and the cast in one; nil for nil or another kind.
template <class T>
T* nsCast(NSObject* object)
{
    return dynamic_cast<T*>(object);
}

template <class T>
const T* nsCast(const NSObject* object)
{
    return dynamic_cast<const T*>(object);
}

template <class T>
bool isKindOfClass(const NSObject* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

template <class T>
T* NSRetain(T* object)
{
    if (object)
        object->retain();
    return object;
}

template <class T>
void NSRelease(T* object)
{
    if (object)
        object->release();
}

template <class T>
T* NSAutorelease(T* object)
{
    if (object)
        object->autorelease();
    return object;
}

// Stores a retained reference: retains the new object, releases the old one.
template <class T>
void NSAssignRetained(T*& slot, T* object)
{
    if (slot == object)
        return;
    NSRetain(object);
    T* old = slot;
    slot = object;
    NSRelease(old);
}

namespace nsdetail
{
template <class T, class F>
auto sendOrNil(T* receiver, F&& call)
{
    using R = decltype(call(receiver));
    if constexpr (std::is_void_v<R>)
    {
        if (receiver)
            call(receiver);
    }
    else
    {
        using V = std::decay_t<R>;
        if (receiver)
            return V(call(receiver));
        return V{};
    }
}
}  // namespace nsdetail

// NSMSG(obj, call): Cocoa's message to a possibly nil receiver. obj is evaluated once.
#define NSMSG(obj, call) (::nsdetail::sendOrNil((obj), [&](auto* nsReceiver_) { return nsReceiver_->call; }))

// A pool of autoreleased objects. Pools nest as a stack; the innermost one receives autorelease().
// Below every pool made here lies the program's base pool, which the application drains at the
// end of each event (NSApplication::endOfEvent), so autorelease() always has a pool.
class NSAutoreleasePool
{
public:
    NSAutoreleasePool();
    ~NSAutoreleasePool();  // drains and leaves the stack
    NSAutoreleasePool(const NSAutoreleasePool&) = delete;
    NSAutoreleasePool& operator=(const NSAutoreleasePool&) = delete;

    // Releases every object handed to this pool so far (objects autoreleased while draining
    // are released too).
    void drain();

    // Drains the innermost pool (the base pool when no other exists).
    static void drainCurrent();
    // Objects waiting in the innermost pool.
    static size_t pendingInCurrent();

    struct Data;  // opaque

private:
    friend class NSObject;
    static void add(NSObject* object);
    Data* m_data;
};
