#include <gtest/gtest.h>

#include <QDBusArgument>
#include <functional>

#include "platform/appleevents/Event.h"
#include "platform/appleevents/WireCodec.h"

namespace {

using namespace appleevents;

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
    EXPECT_EQ(DecodeRecord(EncodeRecord(EveryKind())), EveryKind());
}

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
    WireRecord record = One("leaf", Wire("null", QString()));
    for (int i = 0; i < levels; ++i) {
        record = One("next", Wire("reco", QVariant::fromValue(record)));
    }
    return record;
}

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
         r.entries.append(r.entries.front());
         return r;
     },
     "twice"},
    {"TooDeep", [] { return Nested(kMaxNesting + 1); }, "deeper"},
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, SayWhatIsWrong) {
    try {
        DecodeRecord(GetParam().make());
        FAIL() << "accepted";
    } catch (const AppleEventError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Wire, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireCodec, NestingUpToTheLimitIsAccepted) {
    EXPECT_NO_THROW(DecodeRecord(Nested(kMaxNesting)));
}

TEST(WireCodec, ReplyErrorNumberReadsOnlyANonZeroLong) {
    Record reply;
    EXPECT_EQ(ReplyErrorNumber(reply), 0);
    reply.set(ErrorNumberKey(), Descriptor::Long(0));
    EXPECT_EQ(ReplyErrorNumber(reply), 0);
    reply.set(ErrorNumberKey(), Descriptor::Long(-1708));
    EXPECT_EQ(ReplyErrorNumber(reply), -1708);
    reply.set(ErrorNumberKey(), Descriptor::Utf8("bad"));
    EXPECT_NE(ReplyErrorNumber(reply), 0);
}

}  // namespace
