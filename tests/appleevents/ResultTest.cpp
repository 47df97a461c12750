/*
 * Checks Result, which holds either a value or a Failure with its reason. A Result converts to
 * true only when it holds a value, and reading the other alternative throws
 * std::bad_variant_access. Half supplies both outcomes. The other tests cover empty texts,
 * move-only values, and Result<void>, which starts as a success and becomes a failure by
 * assignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/appleevents/Result.h"

namespace {

using appleevents::Failure;
using appleevents::Result;

// Half(8) gives 4, and Half(7) the failure "7 is odd".
Result<int> Half(int number) {
    if (number % 2 != 0)
        return Failure{std::to_string(number) + " is odd"};
    return number / 2;
}

TEST(Result, HoldsItsValueOrItsFailureAndRefusesToReadTheOther) {
    Result<int> half = Half(8);
    ASSERT_TRUE(half);
    EXPECT_EQ(half.value(), 4);
    EXPECT_THROW((void)half.error(), std::bad_variant_access);

    Result<int> odd = Half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error(), "7 is odd");
    EXPECT_THROW((void)odd.value(), std::bad_variant_access);
}

// An empty text is a value like any other, never mistaken for success or failure.
TEST(Result, AnEmptyValueOrAnEmptyReasonKeepsItsMeaning) {
    Result<std::string> empty = std::string();
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.value(), "");
    Result<std::string> unexplained = Failure{};
    EXPECT_FALSE(unexplained);
    EXPECT_EQ(unexplained.error(), "");
}

TEST(Result, AValueThatOnlyMovesIsHandedOver) {
    Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
    ASSERT_TRUE(made);
    // The unique_ptr is moved out through value(), so the Result never needs to copy it.
    std::unique_ptr<int> taken = std::move(made.value());
    EXPECT_EQ(*taken, 3);
}

TEST(Result, VoidIsASuccessUntilAFailureIsAssigned) {
    Result<void> done;
    EXPECT_TRUE(done);
    EXPECT_THROW((void)done.error(), std::bad_variant_access);
    done = Failure{"the bus refused the Hello"};
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), "the bus refused the Hello");
}

}  // namespace
