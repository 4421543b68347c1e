/*
 * Checks the ownership rules of the base class: counting, autorelease pools, messages to null,
 * kind tests and the swapping of held pointers. A new object has one reference; release gives it
 * up at once, autorelease when the pool drains. The probe adds one to the test's own counter as it
 * dies, which shows exactly when an object was freed.
 */
#include "platform/cocoa/nsobject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The methods answer a number, a string, a reference, a pointer or nothing, one for each kind of
// result that a message to null has to supply.
class Probe : public NSObject
{
public:
    explicit Probe(int* freed) : m_freed(freed) {}
    int value() const { return 7; }
    std::string text() const { return "text"; }
    const std::string& ref() const { return m_text; }
    Probe* self() { return this; }
    void touch() { ++touched; }
    int touched = 0;

protected:
    ~Probe() override { ++*m_freed; }

private:
    int* m_freed;
    std::string m_text = "held";
};

class Other : public NSObject
{
};
}  // namespace

TEST(NSObjectTest, ReleaseFreesAtZeroAndRetainKeepsAlive)
{
    long live = NSObject::liveObjectCount();
    int freed = 0;
    auto* p = new Probe(&freed);
    EXPECT_EQ(p->retainCount(), 1u);
    // The count goes from 1 to 2 and back to 1, so only the second release frees.
    p->retain();
    p->release();
    EXPECT_EQ(freed, 0);
    p->release();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(NSObject::liveObjectCount(), live);
}

TEST(NSObjectTest, AutoreleasedObjectsLiveUntilTheirPoolDrains)
{
    int freed = 0;
    {
        NSAutoreleasePool outer;
        // Registered while the outer pool is the innermost one, so the end of the inner pool does
        // not touch it.
        auto* a = NSAutorelease(new Probe(&freed));
        {
            NSAutoreleasePool inner;
            NSAutorelease(new Probe(&freed));
            EXPECT_EQ(NSAutoreleasePool::pendingInCurrent(), 1u);
        }
        EXPECT_EQ(freed, 1);  // the inner pool's object only
        EXPECT_EQ(a->value(), 7);
        outer.drain();
        EXPECT_EQ(freed, 2);
        // A drained pool can still be used: this third probe is freed when the pool itself ends.
        NSAutorelease(new Probe(&freed));
    }
    EXPECT_EQ(freed, 3);
}

TEST(NSObjectTest, AnObjectAutoreleasedTwiceNeedsTwoReferences)
{
    int freed = 0;
    // Declared after the counter and so destroyed before it, since a draining pool may still run
    // destructors that write to the counter.
    NSAutoreleasePool pool;
    auto* p = new Probe(&freed);
    // Each autorelease will cost one reference, so two of them need this extra one. The drain then
    // takes 2 down to 0 and frees once.
    p->retain();
    p->autorelease();
    p->autorelease();
    pool.drain();
    EXPECT_EQ(freed, 1);
}

TEST(NSObjectTest, MessagesToNilAnswerZero)
{
    int freed = 0;
    Probe* nil = nullptr;
    EXPECT_EQ(NSMSG(nil, value()), 0);
    EXPECT_EQ(NSMSG(nil, text()), "");
    // A method that returns a reference needs a real string to refer to, even when there is no
    // object.
    EXPECT_EQ(NSMSG(nil, ref()), "");
    EXPECT_EQ(NSMSG(nil, self()), nullptr);
    NSMSG(nil, touch());
    NSRetain(nil);
    NSRelease(nil);
    EXPECT_EQ(NSAutorelease(nil), nullptr);

    auto* p = new Probe(&freed);
    EXPECT_EQ(NSMSG(p, value()), 7);
    EXPECT_EQ(NSMSG(p, ref()), "held");
    NSMSG(p, touch());
    EXPECT_EQ(p->touched, 1);
    p->release();
}

TEST(NSObjectTest, KindTestsAreNilSafe)
{
    int freed = 0;
    auto* p = new Probe(&freed);
    auto* o = new Other;
    NSObject* none = nullptr;
    // Cast to the base first, so the kind is found at run time and not from the pointer's type.
    EXPECT_EQ(nsCast<Probe>(static_cast<NSObject*>(p)), p);
    EXPECT_EQ(nsCast<Probe>(static_cast<NSObject*>(o)), nullptr);
    EXPECT_EQ(nsCast<Probe>(none), nullptr);
    EXPECT_TRUE(isKindOfClass<NSObject>(o));
    EXPECT_FALSE(isKindOfClass<Probe>(none));
    p->release();
    o->release();
}

TEST(NSObjectTest, AssignRetainedSwapsReferences)
{
    int freed = 0;
    Probe* slot = nullptr;
    auto* a = new Probe(&freed);
    NSAssignRetained(slot, a);
    // The slot took its own reference, so the count falls from 2 to 1 and the probe lives.
    a->release();
    EXPECT_EQ(freed, 0);
    NSAssignRetained(slot, slot);  // same object: nothing happens
    EXPECT_EQ(slot->retainCount(), 1u);
    // Assigning null gives up the slot's last reference.
    NSAssignRetained(slot, static_cast<Probe*>(nullptr));
    EXPECT_EQ(freed, 1);
}

TEST(NSObjectTest, UnknownSelectorsAreNotUnderstood)
{
    auto* o = new Other;
    EXPECT_FALSE(o->respondsToSelector("anything:"));
    EXPECT_FALSE(o->performSelector("anything:", nullptr));
    o->release();
}
