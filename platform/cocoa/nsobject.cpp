#include "platform/cocoa/nsobject.h"

#include <cstdio>
#include <vector>

struct NSAutoreleasePool::Data
{
    std::vector<NSObject*> objects;
};

namespace
{
long gLiveObjects = 0;

// The pool stack; element 0 is the base pool, which is never popped. Held through a pointer
// that is never freed, so objects still waiting at exit are reachable rather than leaked.
std::vector<NSAutoreleasePool::Data*>& poolStack()
{
    static auto* stack = [] {
        auto* s = new std::vector<NSAutoreleasePool::Data*>;
        s->push_back(new NSAutoreleasePool::Data);
        return s;
    }();
    return *stack;
}

void drainData(NSAutoreleasePool::Data* data)
{
    // Releasing may autorelease more objects into this same pool; keep going until it is empty.
    while (!data->objects.empty())
    {
        std::vector<NSObject*> batch;
        batch.swap(data->objects);
        for (NSObject* object : batch)
            object->release();
    }
}
}  // namespace

NSObject::NSObject()
{
    ++gLiveObjects;
}

NSObject::~NSObject()
{
    --gLiveObjects;
}

NSObject* NSObject::retain()
{
    ++m_retainCount;
    return this;
}

void NSObject::release()
{
    if (m_retainCount == 0)
    {
        std::fprintf(stderr, "NSObject release: %s over-released\n", className());
        return;
    }
    if (--m_retainCount == 0)
        delete this;
}

NSObject* NSObject::autorelease()
{
    NSAutoreleasePool::add(this);
    return this;
}

bool NSObject::respondsToSelector(const SEL&) const
{
    return false;
}

bool NSObject::performSelector(const SEL&, NSObject*)
{
    return false;
}

long NSObject::liveObjectCount()
{
    return gLiveObjects;
}

NSAutoreleasePool::NSAutoreleasePool() : m_data(new Data)
{
    poolStack().push_back(m_data);
}

NSAutoreleasePool::~NSAutoreleasePool()
{
    drainData(m_data);
    auto& stack = poolStack();
    // Pools are scoped objects, so this one is the innermost; tolerate a misuse all the same.
    for (size_t i = stack.size(); i-- > 1;)
    {
        if (stack[i] == m_data)
        {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    delete m_data;
}

void NSAutoreleasePool::drain()
{
    drainData(m_data);
}

void NSAutoreleasePool::drainCurrent()
{
    drainData(poolStack().back());
}

size_t NSAutoreleasePool::pendingInCurrent()
{
    return poolStack().back()->objects.size();
}

void NSAutoreleasePool::add(NSObject* object)
{
    poolStack().back()->objects.push_back(object);
}
