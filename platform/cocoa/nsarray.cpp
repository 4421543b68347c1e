/*
 * Keeps listed objects alive by retaining them on entry and releasing them on removal.
 */
#include "platform/cocoa/nsarray.h"

NSNumber* NSNumber::numberWithUnsignedLong(unsigned long value)
{
    return NSAutorelease(new NSNumber(value));
}

NSMutableArray* NSMutableArray::array()
{
    return NSAutorelease(new NSMutableArray);
}

void NSMutableArray::addObject(NSObject* object)
{
    // Null is dropped, so the release calls below need no check.
    if (object)
        m_objects.push_back(NSRetain(object));
}

NSObject* NSMutableArray::objectAtIndex(NSUInteger index) const
{
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

void NSMutableArray::removeObjectAtIndex(NSUInteger index)
{
    if (index >= m_objects.size())
        return;
    // The slot goes before the release, because a release may run a destructor that uses this
    // array again; removeAllObjects swaps its list out for the same reason.
    NSObject* object = m_objects[index];
    m_objects.erase(m_objects.begin() + std::ptrdiff_t(index));
    object->release();
}

void NSMutableArray::removeAllObjects()
{
    std::vector<NSObject*> objects;
    objects.swap(m_objects);
    for (NSObject* object : objects)
        object->release();
}

NSMutableArray::~NSMutableArray()
{
    removeAllObjects();
}
