// Builds an a{s(sv)} parameter tree from the input (keys and types of any length, values of any
// D-Bus kind, records nested past the limit) and decodes it as a receiver does. A record that
// decodes must encode and decode again to itself.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/appleevents/Descriptor.h"
#include "platform/appleevents/WireCodec.h"

namespace {

using namespace appleevents;

// Reads the fuzz input front to back; once it is exhausted, byte() yields 0 and bytes() yields
// fewer bytes or none, so every build finishes on any input.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    QByteArray bytes(size_t count) {
        // Clamping keeps at_ at or below size_, so the copy below never reads past the input.
        count = std::min(count, size_ - at_);
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(count));
        at_ += count;
        return out;
    }
    template <class T>
    T number() {
        T value{};
        QByteArray raw = bytes(sizeof(T));
        // A short tail fills only the first bytes; the rest stay zero from value{}.
        std::memcpy(&value, raw.constData(), static_cast<size_t>(raw.size()));
        return value;
    }
    bool done() const { return at_ >= size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

WireRecord BuildRecord(Input& in, int depth);

QString Text(Input& in) {
    // Lengths run from 0 to 6 bytes; fromUtf8 turns invalid UTF-8 into replacement characters, not
    // a failure.
    return QString::fromUtf8(in.bytes(in.byte() % 7));
}

QVariant Value(Input& in, int depth) {
    // Both 7 and 8 fall to default, so two of the nine choices build a nested record.
    switch (in.byte() % 9) {
        case 0:
            return in.number<double>();
        case 1:
            return in.number<int32_t>();
        case 2:
            return in.number<uint32_t>();
        case 3:
            return static_cast<bool>(in.byte() & 1);
        case 4:
            return Text(in);
        case 5:
            return static_cast<qlonglong>(in.number<int64_t>());
        case 6:
            return QVariant();
        default:
            // Recursion stops a few levels past kMaxNesting, so trees exceed the decoder's limit
            // while the build stays bounded.
            if (depth > kMaxNesting + 3)
                return QString();
            return QVariant::fromValue(BuildRecord(in, depth + 1));
    }
}

QString Type(Input& in) {
    static const char* kTypes[] = {"doub", "long", "bool", "utf8", "type",
                                   "enum", "null", "obj ", "reco"};
    uint8_t pick = in.byte();
    // 224 of the 256 byte values choose a known type; the other 32 give an arbitrary text of up to
    // 6 bytes.
    if (pick < 224)
        return QString::fromLatin1(kTypes[pick % 9]);
    return Text(in);
}

WireRecord BuildRecord(Input& in, int depth) {
    WireRecord record;
    int count = in.byte() % 5;
    // The loop stops early once the input runs out, so a record may have fewer entries than count.
    for (int i = 0; i < count && !in.done(); ++i) {
        // Half the keys are "----", so a repeated keyword in one record is common.
        QString key = (in.byte() & 1) ? QString::fromLatin1("----") : Text(in);
        QString type = Type(in);
        record.entries.append({key, WireDescriptor{type, QDBusVariant(Value(in, depth))}});
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    WireRecord wire = BuildRecord(in, 0);
    Result<Record> decoded = DecodeRecord(wire);
    // Refused input is the expected outcome for most trees, and a refusal always says why.
    if (!decoded) {
        if (decoded.error().empty())
            std::abort();
        return 0;
    }
    const Record& record = decoded.value();
    // Any record that decodes must respect the nesting limit, whatever depth the tree was built
    // to.
    if (NestingDepth(record) > kMaxNesting)
        std::abort();
    // Encoding and decoding again must give an equal record.
    Result<Record> again = DecodeRecord(EncodeRecord(record));
    if (!again || !(again.value() == record))
        std::abort();
    // Describe and ApplicationPropertyOf are run on every top-level value only so that a crash in
    // either is caught; their results are dropped.
    for (const auto& entry : record.entries()) {
        (void)Describe(entry.second);
        (void)ApplicationPropertyOf(entry.second);
    }
    return 0;
}
