// Decodes flat records of up to 65535 entries whose keywords come from the input, often
// repeating, under a descriptor limit that the input also picks. Checks the outcome against a
// plain model of the rules: the first entry past the limit or the first repeated keyword,
// whichever comes first, is refused with its own error, and anything else decodes whole and in
// order.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/appleevents/WireCodec.h"

namespace {

using namespace appleevents;

enum class Expected { kWhole, kRepeat, kTooMany };

// The keyword of entry i: input bytes folded onto a small alphabet, so that repeats are common
// when the input asks for many entries.
QString Keyword(const uint8_t* data, size_t size, size_t i) {
    static constexpr char kLetters[] = "abcdefghijklmnop";
    std::string key(4, 'a');
    for (size_t k = 0; k < 4; ++k) {
        uint8_t byte = size > 3 ? data[3 + (i * 4 + k) % (size - 3)] : 0;
        key[k] = kLetters[(byte + i / 16 * (k + 1)) % 16];
    }
    return QString::fromStdString(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    size_t count = static_cast<size_t>(data[0]) << 8 | data[1];
    size_t limit = data[2] == 0 ? count : static_cast<size_t>(data[2]) * 256;
    WireRecord wire;
    wire.entries.reserve(static_cast<qsizetype>(count));
    std::set<QString> seen;
    Expected expected = Expected::kWhole;
    for (size_t i = 0; i < count; ++i) {
        QString key = Keyword(data, size, i);
        if (expected == Expected::kWhole) {
            if (i + 1 > limit)
                expected = Expected::kTooMany;
            else if (!seen.insert(key).second)
                expected = Expected::kRepeat;
        }
        wire.entries.append(
            {key, WireDescriptor{QStringLiteral("long"), QDBusVariant(static_cast<int>(i))}});
    }
    Result<Record> decoded = DecodeRecord(wire, DecodeLimits{.maxDescriptors = limit});
    if (!decoded) {
        const std::string& why = decoded.error();
        bool tooMany = why.ends_with(": more than " + std::to_string(limit) +
                                     " descriptors, the most that is read");
        bool repeat = why.ends_with(": keyword appears twice");
        if (!(expected == Expected::kTooMany ? tooMany : expected == Expected::kRepeat && repeat))
            std::abort();
        return 0;
    }
    const Record& record = decoded.value();
    if (expected != Expected::kWhole || record.entries().size() != count)
        std::abort();
    for (size_t i = 0; i < count; i += 97) {
        if (QString::fromStdString(record.entries()[i].first.str()) != wire.entries[i].first)
            std::abort();
    }
    return 0;
}
