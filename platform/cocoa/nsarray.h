#pragma once
// An ordered, growable list of objects (retained while in the list), and the number box that
// keeps a plain value in such a list.
#include <cstdint>
#include <vector>

#include "platform/cocoa/nsobject.h"

class NSNumber : public NSObject
{
public:
    explicit NSNumber(unsigned long value) : m_value(value) {}
    static NSNumber* numberWithUnsignedLong(unsigned long value);  // autoreleased
    unsigned long unsignedLongValue() const { return m_value; }
    const char* className() const override { return "NSNumber"; }

private:
    unsigned long m_value;
};

class NSMutableArray : public NSObject
{
public:
    NSMutableArray() = default;
    static NSMutableArray* array();  // autoreleased

    NSUInteger count() const { return m_objects.size(); }
    void addObject(NSObject* object);
    // nil past the end (Cocoa raises; our callers check the count first).
    NSObject* objectAtIndex(NSUInteger index) const;
    void removeObjectAtIndex(NSUInteger index);
    void removeAllObjects();

    const char* className() const override { return "NSMutableArray"; }

protected:
    ~NSMutableArray() override;

private:
    std::vector<NSObject*> m_objects;
};
