#include "platform/appleevents/WireCodec.h"

#include <QDBusMetaType>
#include <mutex>
#include <unordered_set>

#include "platform/appleevents/BusNames.h"

namespace appleevents {

void RegisterWireTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<WireDescriptor>();
        qDBusRegisterMetaType<WireRecord>();
    });
}

QDBusArgument& operator<<(QDBusArgument& argument, const WireDescriptor& descriptor) {
    argument.beginStructure();
    argument << descriptor.type << descriptor.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, WireDescriptor& descriptor) {
    argument.beginStructure();
    argument >> descriptor.type >> descriptor.value;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const WireRecord& record) {
    argument.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<WireDescriptor>());
    for (const auto& [key, descriptor] : record.entries) {
        argument.beginMapEntry();
        argument << key << descriptor;
        argument.endMapEntry();
    }
    argument.endMap();
    return argument;
}

namespace {

// A map opened for reading, closed when it goes out of scope. QtDBus frees what it holds for an
// open map only when the map is closed, so a refusal thrown part of the way through a record
// (see Refused below) must close it on its way out.
class OpenMap {
  public:
    explicit OpenMap(const QDBusArgument& argument) : argument_(argument) { argument_.beginMap(); }
    ~OpenMap() { argument_.endMap(); }
    OpenMap(const OpenMap&) = delete;
    OpenMap& operator=(const OpenMap&) = delete;

  private:
    const QDBusArgument& argument_;
};

// Hands each entry of one a{s(sv)} level to `each`, in the order of the wire; `each` may
// throw. A nested record stays inside its variant as a QDBusArgument until the decoder reaches
// it, so the depth limit is checked before anything deeper is read.
template <class Each>
void ForEachEntry(const QDBusArgument& argument, Each each) {
    OpenMap map(argument);
    while (!argument.atEnd()) {
        QString key;
        WireDescriptor descriptor;
        argument.beginMapEntry();
        argument >> key >> descriptor;
        argument.endMapEntry();
        each(key, descriptor);
    }
}

}  // namespace

const QDBusArgument& operator>>(const QDBusArgument& argument, WireRecord& record) {
    record.entries.clear();
    ForEachEntry(argument, [&](const QString& key, const WireDescriptor& descriptor) {
        record.entries.append({key, descriptor});
    });
    return argument;
}

namespace {

WireDescriptor EncodeDescriptor(const Descriptor& descriptor) {
    QVariant value;
    if (const double* d = descriptor.asDouble())
        value = *d;
    if (const int32_t* i = descriptor.asLong())
        value = int(*i);
    if (const bool* b = descriptor.asBool())
        value = *b;
    if (const std::string* s = descriptor.asText())
        value = QString::fromStdString(*s);
    if (const FourCharCode* c = descriptor.asCode())
        value = QString::fromStdString(c->str());
    if (const Record* r = descriptor.asRecord())
        value = QVariant::fromValue(EncodeRecord(*r));
    if (!value.isValid())
        value = QString();  // "null"
    return {QString::fromStdString(descriptor.type().str()), QDBusVariant(value)};
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// What the decoder throws at a fault, however deep in the record it is, to unwind to its one
// entry, DecodeParameters, which gives back its reason as the Failure. It never leaves this file:
// every caller outside sees the Result.
struct Refused {
    std::string why;
};

[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
    throw Refused{where + ": " + what};
}

// The code that the bytes are; else refuses them, naming `what` and where.
FourCharCode CodeOrRefuse(std::string_view bytes, const std::string& what) {
    Result<FourCharCode> code = FourCharCode::Parse(bytes, what);
    if (!code)
        throw Refused{code.error()};
    return code.value();
}

// The name of a value's type for a message; an empty variant has no type, and no name.
const char* KindName(const QVariant& value) {
    const char* name = value.metaType().isValid() ? value.metaType().name() : nullptr;
    return name ? name : "nothing";
}

void ExpectKind(const QVariant& value, QMetaType kind, const char* type, const std::string& where) {
    if (value.metaType() == kind)
        return;
    Refuse(where, std::string("a \"") + type + "\" descriptor needs a " + kind.name() +
                      " value, not " + KindName(value));
}

bool IsKnownType(std::string_view type) {
    for (const char* known :
         {"doub", "long", "bool", "utf8", "type", "enum", "null", "obj ", "reco"}) {
        if (type == known)
            return true;
    }
    return false;
}

// The leaf descriptors, whose value is no record.
Descriptor DecodeLeaf(FourCharCode type, const QVariant& value, const std::string& where) {
    const std::string_view t = type.view();
    if (t == "doub") {
        ExpectKind(value, QMetaType::fromType<double>(), "doub", where);
        // Read the stored bits as they are; a conversion could quiet a signalling NaN.
        return Descriptor::Double(*static_cast<const double*>(value.constData()));
    }
    if (t == "long") {
        ExpectKind(value, QMetaType::fromType<int>(), "long", where);
        return Descriptor::Long(value.toInt());
    }
    if (t == "bool") {
        ExpectKind(value, QMetaType::fromType<bool>(), "bool", where);
        return Descriptor::Bool(value.toBool());
    }
    ExpectKind(value, QMetaType::fromType<QString>(), type.str().c_str(), where);
    std::string text = Utf8(value.toString());
    if (t == "utf8")
        return Descriptor::Utf8(std::move(text));
    if (t == "type")
        return Descriptor::Type(CodeOrRefuse(text, where + ": type value"));
    if (t == "enum")
        return Descriptor::Enum(CodeOrRefuse(text, where + ": enum value"));
    if (t == "null") {
        if (!text.empty())
            Refuse(where, "a \"null\" descriptor's value must be empty");
        return Descriptor::Null();
    }
    Refuse(where, "unknown descriptor type '" + type.str() + "'");
}

// One decode: counts what it has read against its limits. Each record level keeps a set of
// the keywords it has seen, so that a repeated one is found in constant time and a record of
// n entries decodes in time linear in n.
class Decoder {
  public:
    explicit Decoder(const DecodeLimits& limits) : limits_(limits) {}

    Record fromWire(const WireRecord& wire, int depth, const std::string& where) {
        Level level(where);
        for (const auto& [key, descriptor] : wire.entries)
            add(level, key, descriptor, depth);
        return std::move(level.record);
    }

    // The nested record of an "obj " or "reco" descriptor, from either form of the wire.
    Record nested(const QVariant& value, int depth, const std::string& where) {
        if (depth > kMaxNesting) {
            Refuse(where, "records nest deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        if (value.metaType() == QMetaType::fromType<WireRecord>()) {
            return fromWire(value.value<WireRecord>(), depth, where);
        }
        if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
            Refuse(where, std::string("a record's value must be a{s(sv)}, not ") + KindName(value));
        }
        auto argument = value.value<QDBusArgument>();
        QString signature = argument.currentSignature();
        if (signature != QLatin1String(kRecordSignature)) {
            Refuse(where, "a record's value must be a{s(sv)}, not " + Utf8(signature));
        }
        return fromArgument(argument, depth, where);
    }

  private:
    struct Level {
        explicit Level(const std::string& where) : where(where) {}
        const std::string& where;
        Record record;
        std::unordered_set<uint32_t> seen;
    };

    // Reads the entries one by one, so that the limits stop a long record part of the way in.
    Record fromArgument(const QDBusArgument& argument, int depth, const std::string& where) {
        Level level(where);
        ForEachEntry(argument, [&](const QString& key, const WireDescriptor& descriptor) {
            add(level, key, descriptor, depth);
        });
        return std::move(level.record);
    }

    void add(Level& level, const QString& wireKey, const WireDescriptor& wire, int depth) {
        count(level.where);
        FourCharCode key = CodeOrRefuse(Utf8(wireKey), level.where + ": keyword");
        std::string here = level.where + "/" + key.str();
        if (!level.seen.insert(key.packed()).second)
            Refuse(here, "keyword appears twice");
        level.record.append(key, descriptor(wire, depth, here));
    }

    Descriptor descriptor(const WireDescriptor& wire, int depth, const std::string& where) {
        FourCharCode type = CodeOrRefuse(Utf8(wire.type), where + ": descriptor type");
        const QVariant value = wire.value.variant();
        const std::string_view t = type.view();
        if (!IsKnownType(t))
            Refuse(where, "unknown descriptor type '" + type.str() + "'");
        if (t == "obj " || t == "reco") {
            Record record = nested(value, depth + 1, where);
            return t == "obj " ? Descriptor::ObjectSpecifier(std::move(record))
                               : Descriptor::PlainRecord(std::move(record));
        }
        return DecodeLeaf(type, value, where);
    }

    // The clock is read every few descriptors only: it costs more than a descriptor's check.
    void count(const std::string& where) {
        ++descriptors_;
        if (descriptors_ > limits_.maxDescriptors) {
            Refuse(where, "more than " + std::to_string(limits_.maxDescriptors) +
                              " descriptors, the most that is read");
        }
        if (descriptors_ % kClockEvery == 0 &&
            std::chrono::steady_clock::now() > limits_.deadline) {
            Refuse(where,
                   "not decoded in time (" + std::to_string(descriptors_) + " descriptors read)");
        }
    }

    static constexpr size_t kClockEvery = 64;
    DecodeLimits limits_;
    size_t descriptors_ = 0;
};

// The one entry of every decode, where a refusal thrown anywhere below ends up. The parameters
// are level 0, in either form of the wire.
Result<Record> DecodeParameters(const QVariant& parameters, const DecodeLimits& limits) {
    RegisterWireTypes();
    try {
        return Decoder(limits).nested(parameters, 0, "parameters");
    } catch (const Refused& refused) {
        return Failure{refused.why};
    }
}

}  // namespace

WireRecord EncodeRecord(const Record& record) {
    RegisterWireTypes();
    WireRecord wire;
    wire.entries.reserve(static_cast<qsizetype>(record.entries().size()));
    for (const auto& [key, descriptor] : record.entries()) {
        wire.entries.append({QString::fromStdString(key.str()), EncodeDescriptor(descriptor)});
    }
    return wire;
}

Result<Record> DecodeRecord(const WireRecord& wire, const DecodeLimits& limits) {
    return DecodeParameters(QVariant::fromValue(wire), limits);
}

Result<Record> DecodeRecord(const QDBusArgument& argument, const DecodeLimits& limits) {
    return DecodeParameters(QVariant::fromValue(argument), limits);
}

}  // namespace appleevents
