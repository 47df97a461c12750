/*
 * Checks that ObjectArray and Dictionary hold counted references, give them back on removal,
 * replacement and destruction, and refuse nil or an object of the wrong class. The leak checks
 * compare RuntimeLiveCount before and after a scope. LiveAfterTables therefore builds the class
 * tables first, because they stay alive for the process.
 */
#include <gtest/gtest.h>

#include "platform/framework/core/Collections.h"
#include "platform/runtime/Runtime.h"

namespace {

// Class tables keep their strings for the life of the process: build them before counting.
int64_t LiveAfterTables() {
    // Without these lookups the first use inside a test's scope would build a table, and its
    // strings would stay counted after the scope.
    ObjectArray::Lookup_();
    Dictionary::Lookup_();
    RuntimeException::Lookup_();
    return RuntimeLiveCount();
}

TEST(ObjectArray, KeepsCountedReferencesInOrder) {
    int64_t live = LiveAfterTables();
    {
        Ref<Object> array = ObjectArray::New();
        Ref<Object> a = Dictionary::New();
        Ref<Object> b = Dictionary::New();
        ObjectArray::Append(array.get(), a.get());
        ObjectArray::Append(array.get(), b.get());
        // Two references: the test's own Ref and the array's.
        EXPECT_EQ(a->refCount(), 2);
        EXPECT_EQ(ObjectArray::Count(array.get()), 2);
        EXPECT_EQ(ObjectArray::At(array.get(), 1).get(), b.get());
        // Index 2 is past the end of a two-element array and raises, rather than giving back null.
        EXPECT_THROW(ObjectArray::At(array.get(), 2), RaisedException);
        EXPECT_TRUE(ObjectArray::Remove(array.get(), a.get()));
        // A second Remove finds nothing and returns false; removal takes the reference away, so
        // a's count drops back to 1 below.
        EXPECT_FALSE(ObjectArray::Remove(array.get(), a.get()));
        EXPECT_FALSE(ObjectArray::Contains(array.get(), a.get()));
        EXPECT_TRUE(ObjectArray::Contains(array.get(), b.get()));
        EXPECT_EQ(a->refCount(), 1);
    }
    // Once every Ref in the scope is gone, the count is back to the baseline, so the array
    // released what it held.
    EXPECT_EQ(RuntimeLiveCount(), live);
}

TEST(Dictionary, ReplacesRemovesAndDropsWhatItHolds) {
    int64_t live = LiveAfterTables();
    {
        Ref<Object> dict = Dictionary::New();
        Ref<Object> first = ObjectArray::New();
        Ref<Object> second = ObjectArray::New();
        Dictionary::Set(dict.get(), "MainWin.MainWin", first.get());
        Dictionary::Set(dict.get(), "MainWin.MainWin", second.get());
        // Setting an existing key releases the old value, so first is back to the test's single
        // reference.
        EXPECT_EQ(first->refCount(), 1);
        EXPECT_EQ(Dictionary::Get(dict.get(), "MainWin.MainWin").get(), second.get());
        // Keys are compared case-sensitively: the lowercase spelling finds nothing.
        EXPECT_FALSE(Dictionary::Get(dict.get(), "mainwin.mainwin"));
        Dictionary::Set(dict.get(), "Other", first.get());
        EXPECT_EQ(Dictionary::Count(dict.get()), 2);
        // Setting nullptr removes the key: the count drops from 2 to 1, and a later Remove of it
        // returns false.
        Dictionary::Set(dict.get(), "Other", nullptr);
        EXPECT_EQ(Dictionary::Count(dict.get()), 1);
        EXPECT_FALSE(Dictionary::Remove(dict.get(), "Other"));
    }
    EXPECT_EQ(RuntimeLiveCount(), live);
}

TEST(Collections, RefuseNilAndObjectsOfOtherClasses) {
    Ref<Object> dict = Dictionary::New();
    // Nil, and a Dictionary passed as an ObjectArray (and the reverse below), all raise instead of
    // being read.
    EXPECT_THROW(ObjectArray::Count(nullptr), RaisedException);
    EXPECT_THROW(ObjectArray::Count(dict.get()), RaisedException);
    EXPECT_THROW(Dictionary::Count(ObjectArray::New().get()), RaisedException);
}

}  // namespace
