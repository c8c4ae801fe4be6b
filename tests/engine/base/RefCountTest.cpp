// Reference counts through the pool, the containers and RefPtr, watched by counting destructions.
#include "engine/base/Value.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Probe : Ref {
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    int* destroyed_;
};

class RefCountTest : public ::testing::Test {
protected:
    void SetUp() override { AutoreleasePool::shared().drain(); }
    void TearDown() override { AutoreleasePool::shared().drain(); }
    Probe* newProbe() { return new Probe(&destroyed); }
    int destroyed = 0;
};

TEST_F(RefCountTest, PoolReleasesEachObjectOnceAndKeepsWhatWasRetained) {
    Probe* dropped = newProbe();
    Probe* kept = newProbe();
    dropped->autorelease();
    kept->autorelease();
    kept->retain();
    EXPECT_EQ(AutoreleasePool::shared().size(), 2u);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
    AutoreleasePool::shared().drain();   // a second drain must not release again
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

// a release during the drain may hand more objects to the pool: they wait for the next drain, and
// drain after drain the pool neither loses nor repeats any
TEST_F(RefCountTest, ObjectsAutoreleasedWhileThePoolDrainsWaitForTheNextDrain) {
    struct Chain : Ref {
        Chain(int* destroyed, int left) : destroyed_(destroyed), left_(left) {}
        ~Chain() override {
            ++*destroyed_;
            if (left_ > 0) (new Chain(destroyed_, left_ - 1))->autorelease();
        }
        int* destroyed_;
        int left_;
    };
    for (int i = 0; i < 3; ++i) (new Chain(&destroyed, 2))->autorelease();
    for (int drain = 1; drain <= 3; ++drain) {
        AutoreleasePool::shared().drain();
        EXPECT_EQ(destroyed, 3 * drain) << "drain " << drain;
        EXPECT_EQ(AutoreleasePool::shared().size(), drain < 3 ? 3u : 0u) << "drain " << drain;
    }
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 9);
}

TEST_F(RefCountTest, CreatedValueObjectsStartAtOneInThePool) {
    Number* n = Number::create(1);
    EXPECT_EQ(n->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::shared().size(), 1u);
}

TEST_F(RefCountTest, ArrayRetainsItemsAndReleasesThemOnRemovalAndDestruction) {
    Array* array = Array::create();
    array->retain();
    AutoreleasePool::shared().drain();   // the test now holds the only reference
    Probe* a = newProbe();
    Probe* b = newProbe();
    Probe* c = newProbe();
    for (Probe* p : {a, b, c}) {
        array->addObject(p);
        EXPECT_EQ(p->getReferenceCount(), 2u);
        p->release();
    }
    array->addObject(nullptr);   // a null entry is allowed and counts
    EXPECT_EQ(array->count(), 4u);
    EXPECT_EQ(destroyed, 0);

    array->removeObjectAtIndex(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(array->getObjectAtIndex(1), c);
    array->removeObjectAtIndex(99);   // out of range: nothing happens
    EXPECT_EQ(array->count(), 3u);

    array->release();                 // destruction releases what is left
    EXPECT_EQ(destroyed, 3);
}

TEST_F(RefCountTest, DictionaryReleasesOnReplacementRemovalAndDestruction) {
    Dictionary* dict = Dictionary::create();
    dict->retain();
    AutoreleasePool::shared().drain();
    Probe* first = newProbe();
    Probe* second = newProbe();
    dict->setObject(first, "k");
    first->release();
    dict->setObject(first, "k");   // the same object again must survive its own replacement
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    dict->setObject(second, "k");
    second->release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(dict->objectForKey("k"), second);

    Probe* third = newProbe();
    dict->setObject(third, "other");
    third->release();
    dict->removeObjectForKey("k");
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(dict->hasKey("k"));

    dict->release();
    EXPECT_EQ(destroyed, 3);
}

TEST_F(RefCountTest, RefPtrHoldsOneReferenceThroughCopyMoveAndReset) {
    Probe* p = newProbe();
    {
        RefPtr<Probe> owner(p);
        p->release();   // the owner's reference is now the only one
        RefPtr<Probe> copy = owner;
        EXPECT_EQ(p->getReferenceCount(), 2u);
        RefPtr<Probe> moved = std::move(copy);
        EXPECT_EQ(p->getReferenceCount(), 2u);
        EXPECT_FALSE(copy);
        moved.reset();
        EXPECT_EQ(p->getReferenceCount(), 1u);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

} // namespace
