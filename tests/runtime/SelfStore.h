#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/Runtime.h"

// Checks a counted store of an object field at the moment that is easiest to get wrong: the value
// stored is the very object the field already holds, and the field's reference is its only one.
// A store that dropped the old reference before taking the new one would destroy the object and
// leave the field naming nothing. `store` writes the field; `load` reads it (a new reference).
// The field first gets `fresh`, whose reference the check then gives up.
inline void ExpectStoringTheHeldObjectAgainKeepsIt(Ref<Object> fresh,
                                                   const std::function<void(Object*)>& store,
                                                   const std::function<Ref<Object>()>& load) {
    store(fresh.get());
    fresh.reset();
    Object* held = load().get();
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->refCount(), 1) << "the field should hold the only reference";
    WeakRef<Object> weak(held);
    store(held);
    ASSERT_EQ(weak.get(), held) << "the store destroyed the object it was given";
    EXPECT_EQ(load().get(), held);
    EXPECT_EQ(held->refCount(), 1);
}
