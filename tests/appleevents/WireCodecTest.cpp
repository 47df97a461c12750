/*
 * Tests the codec between Record and WireRecord. It checks a round trip through every descriptor
 * kind, a table of malformed wire records each refused with a message naming the fault, nesting at
 * and past kMaxNesting, and large shuffled records with and without a planted repeated keyword. It
 * also covers the descriptor-count and deadline limits and how ReplyErrorNumber reads a reply.
 * Wire, One, Nested and Flat build wire records by hand, so DecodeRecord can be fed inputs that
 * EncodeRecord never produces.
 */
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

#include "platform/appleevents/Event.h"
#include "platform/appleevents/WireCodec.h"

namespace {

using namespace appleevents;

// One descriptor of each kind the round trip covers, including a nested record and the smallest
// 32-bit long, written as -2147483647 - 1 because 2147483648 does not fit an int.
Record EveryKind() {
    Record inner;
    inner.set(Code("name"), Descriptor::Utf8("caf\xC3\xA9"));
    Record record;
    record.set(Code("----"), PropertySpecifier(Code("ASyO")));
    record.set(Code("data"), Descriptor::Double(-0.05));
    record.set(Code("long"), Descriptor::Long(-2147483647 - 1));
    record.set(Code("bool"), Descriptor::Bool(true));
    record.set(Code("enum"), Descriptor::Enum(Code("yes ")));
    record.set(Code("reco"), Descriptor::PlainRecord(inner));
    return record;
}

TEST(WireCodec, EveryKindOfDescriptorComesBackAsItWent) {
    // The decoded record is compared with a freshly built one, not with the object that was
    // encoded.
    Result<Record> decoded = DecodeRecord(EncodeRecord(EveryKind()));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value(), EveryKind());
}

// The value is wrapped exactly as given, so a test picks its QVariant type: 5u arrives as an
// unsigned int and qlonglong(5) as a 64-bit one.
WireDescriptor Wire(const char* type, QVariant value) {
    return {QString::fromUtf8(type), QDBusVariant(std::move(value))};
}

WireRecord One(const char* key, WireDescriptor descriptor) {
    WireRecord record;
    record.entries.append({QString::fromUtf8(key), std::move(descriptor)});
    return record;
}

// A "reco" nested `levels` deep below the parameters.
WireRecord Nested(int levels) {
    // Nested(0) is just the leaf, and each further level wraps the record so far in a "reco" under
    // "next"; Nested(2) has the leaf two records down.
    WireRecord record = One("leaf", Wire("null", QString()));
    for (int i = 0; i < levels; ++i) {
        record = One("next", Wire("reco", QVariant::fromValue(record)));
    }
    return record;
}

// name becomes the generated test's name, make builds the faulty input, and says is text that the
// error must contain.
struct Refusal {
    const char* name;
    std::function<WireRecord()> make;
    const char* says;
};

const Refusal kRefusals[] = {
    {"ShortKeyword", [] { return One("dat", Wire("doub", 0.1)); }, "3 bytes"},
    {"ShortType", [] { return One("data", Wire("dou", 0.1)); }, "3 bytes"},
    {"UnknownType", [] { return One("data", Wire("sing", 0.1)); }, "unknown descriptor type"},
    {"DoubleAsText", [] { return One("data", Wire("doub", QStringLiteral("0.1"))); }, "doub"},
    {"LongAsUnsigned", [] { return One("data", Wire("long", 5u)); }, "long"},
    {"LongAs64Bits", [] { return One("data", Wire("long", qlonglong(5))); }, "long"},
    {"BoolAsInt", [] { return One("data", Wire("bool", 1)); }, "bool"},
    {"TypeOfFiveBytes", [] { return One("seld", Wire("type", QStringLiteral("ASyOx"))); }, "5"},
    {"NullWithText", [] { return One("from", Wire("null", QStringLiteral("x"))); }, "empty"},
    {"RecordAsText", [] { return One("----", Wire("obj ", QStringLiteral("{}"))); }, "a{s(sv)}"},
    {"RepeatedKeyword",
     [] {
         WireRecord r = One("data", Wire("doub", 0.1));
         // Appending a copy of the first entry gives two entries with the same keyword.
         r.entries.append(r.entries.front());
         return r;
     },
     "twice"},
    {"TooDeep", [] { return Nested(kMaxNesting + 1); }, "deeper"},
    // A fault two records down is reported from the top with the whole path to it.
    {"FaultInANestedRecord",
     [] {
         // The fault is a "doub" carrying a QString, two records below the parameters, so the path
         // in the error runs parameters/----/next/leaf.
         WireRecord inner = One("leaf", Wire("doub", QStringLiteral("x")));
         WireRecord middle = One("next", Wire("obj ", QVariant::fromValue(inner)));
         return One("----", Wire("reco", QVariant::fromValue(middle)));
     },
     "parameters/----/next/leaf: a \"doub\" descriptor needs a double value, not QString"},
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, SayWhatIsWrong) {
    Result<Record> decoded = DecodeRecord(GetParam().make());
    ASSERT_FALSE(decoded) << "accepted";
    // Only a substring is required, except in the last table entry, whose expected text is the
    // whole message with its path.
    EXPECT_NE(decoded.error().find(GetParam().says), std::string::npos) << decoded.error();
}

// The generator uses each entry's name as its test name, so the names must be unique and valid
// test identifiers.
INSTANTIATE_TEST_SUITE_P(Wire, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireCodec, NestingUpToTheLimitIsAccepted) {
    // Together with the TooDeep entry, this pins the limit from both sides: kMaxNesting levels
    // pass and one more is refused.
    Result<Record> decoded = DecodeRecord(Nested(kMaxNesting));
    EXPECT_TRUE(decoded) << decoded.error();
}

// Records of many entries, each under a keyword of its own except, in some, one keyword
// planted again further on: such a record is refused at the repeat, naming it, and any other
// comes back whole and in order.
TEST(WireCodecLargeRecords, RefusedExactlyAtARepeatedKeywordElseDecodedWhole) {
    // A fixed seed makes the shuffles and the repeat positions the same on every run.
    std::mt19937 random(20240611);
    for (int size : {1000, 10000, 100000}) {
        for (int trial = 0; trial < 4; ++trial) {
            WireRecord wire;
            wire.entries.reserve(size);
            for (int i = 0; i < size; ++i) {
                // Base-36 keys of four characters are distinct for up to 1679616 entries, so the
                // 100000-entry case has no accidental repeats.
                QString key = QString::number(i, 36).rightJustified(4, QLatin1Char('0'));
                wire.entries.append({key, Wire("long", i)});
            }
            std::shuffle(wire.entries.begin(), wire.entries.end(), random);
            // Odd trials plant a repeat and even trials do not, so each size is tried twice each
            // way.
            bool planted = trial % 2 == 1;
            // repeatAt starts at 1, so an earlier entry exists to copy. The original always lies
            // before it, so the repeat is first met at repeatAt; with size 1000, repeatAt 700 and
            // original 42, the error names the key at 700.
            int repeatAt = std::uniform_int_distribution<int>(1, size - 1)(random);
            if (planted) {
                int original = std::uniform_int_distribution<int>(0, repeatAt - 1)(random);
                wire.entries[repeatAt].first = wire.entries[original].first;
            }
            SCOPED_TRACE(testing::Message() << size << " entries, trial " << trial);
            Result<Record> decoded = DecodeRecord(wire);
            if (planted) {
                ASSERT_FALSE(decoded) << "a repeated keyword was accepted";
                // The leading "/" requires the key to be the last part of the path in the error.
                std::string expected =
                    "/" + wire.entries[repeatAt].first.toStdString() + ": keyword appears twice";
                EXPECT_NE(decoded.error().find(expected), std::string::npos) << decoded.error();
                continue;
            }
            ASSERT_TRUE(decoded) << decoded.error();
            const Record& record = decoded.value();
            ASSERT_EQ(record.entries().size(), static_cast<size_t>(size));
            // First, middle and last entries are spot-checked against the shuffled wire order,
            // showing that decoding keeps that order rather than sorting.
            for (int i : {0, size / 2, size - 1}) {
                EXPECT_EQ(record.entries()[i].first.str(), wire.entries[i].first.toStdString());
            }
            // A decoded record that is encoded and decoded again must come back equal.
            Result<Record> again = DecodeRecord(EncodeRecord(record));
            ASSERT_TRUE(again) << again.error();
            EXPECT_EQ(again.value(), record);
        }
    }
}

// Each entry is a single null descriptor, so Flat(n) holds exactly n descriptors.
WireRecord Flat(int size) {
    WireRecord wire;
    for (int i = 0; i < size; ++i) {
        wire.entries.append(
            {QString::number(i, 36).rightJustified(4, QLatin1Char('0')), Wire("null", QString())});
    }
    return wire;
}

// What a decode under the limits came to: "whole", or the reason it was refused.
std::string Limited(const WireRecord& wire, const DecodeLimits& limits) {
    // Mapping success to "whole" lets EXPECT_EQ print the refusal text when it differs.
    Result<Record> decoded = DecodeRecord(wire, limits);
    return decoded ? "whole" : decoded.error();
}

TEST(WireCodecLimits, ARecordPastTheSizeOrTheDeadlineIsRefusedWithItsOwnError) {
    // Nested descriptors count with the record that holds them: two entries and two inside.
    WireRecord nested = One("outr", Wire("reco", QVariant::fromValue(Flat(2))));
    nested.entries.append({QStringLiteral("last"), Wire("null", QString())});
    // The count here is four (outr, the two inside it, and last), so a limit of 4 passes and a
    // limit of 3 is refused with the error placed at "parameters".
    EXPECT_EQ(Limited(nested, DecodeLimits{.maxDescriptors = 4}), "whole");
    EXPECT_EQ(Limited(nested, DecodeLimits{.maxDescriptors = 3}),
              "parameters: more than 3 descriptors, the most that is read");

    WireRecord large = Flat(1000);
    // The limit is inclusive: 1000 descriptors pass a limit of 1000 and are refused at 999.
    EXPECT_EQ(Limited(large, DecodeLimits{.maxDescriptors = 1000}), "whole");
    std::string refused = Limited(large, DecodeLimits{.maxDescriptors = 999});
    EXPECT_NE(refused.find("more than 999"), std::string::npos)
        << "1000 descriptors read where 999 were allowed: " << refused;
    // The deadline is already a second past, so the decode is refused for time although it is
    // within the count.
    auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    refused = Limited(large, DecodeLimits{.deadline = past});
    EXPECT_NE(refused.find("in time"), std::string::npos)
        << "decoded after its deadline: " << refused;
}

TEST(WireCodec, ReplyErrorNumberReadsOnlyANonZeroLong) {
    Record reply;
    // A record with no error-number key reads as 0.
    EXPECT_EQ(ReplyErrorNumber(reply), 0);
    reply.set(ErrorNumberKey(), Descriptor::Long(0));
    EXPECT_EQ(ReplyErrorNumber(reply), 0);
    reply.set(ErrorNumberKey(), Descriptor::Long(-1708));
    EXPECT_EQ(ReplyErrorNumber(reply), -1708);
    // A non-long under the key still reads as non-zero, so a malformed error number is never taken
    // for success.
    reply.set(ErrorNumberKey(), Descriptor::Utf8("bad"));
    EXPECT_NE(ReplyErrorNumber(reply), 0);
}

}  // namespace
