#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <chrono>
#include <cstddef>
#include <limits>

#include "platform/appleevents/Descriptor.h"
#include "platform/appleevents/Result.h"

namespace appleevents {

// A descriptor as it travels, (s type, v value), read and written as it is; what it means is
// checked only by DecodeRecord.
struct WireDescriptor {
    QString type;
    QDBusVariant value;
};

// An a{s(sv)} in the order of the wire. A repeated key is kept, so that decoding can refuse it
// instead of one entry quietly winning.
struct WireRecord {
    QList<QPair<QString, WireDescriptor>> entries;
};

// How deep records may nest below the parameters themselves (which are level 0). An object
// specifier sits at level 1 and its container chain below it. The bus itself refuses a message
// nested more than 64 containers deep (each level here costs four) and drops the connection that
// sent it, so the limit stays well below that: a message that breaks it is refused by a sender
// before it goes out, and by a receiver with an error it can answer.
inline constexpr int kMaxNesting = 8;

// What one decode may spend. A sender reads a reply within what is left of its bound and only
// up to a size it states; a receiver decodes calls without limits. Decoding is linear in the
// number of descriptors, and the limits are checked as it goes, so a reply past them costs
// little more than the limit itself.
struct DecodeLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Descriptors at every level together, the records' own included.
    size_t maxDescriptors = std::numeric_limits<size_t>::max();
};

// Makes the wire types known to QtDBus; cheap after the first call. The encode and decode
// functions call it themselves.
void RegisterWireTypes();

WireRecord EncodeRecord(const Record& record);

// The record that the wire form gives, with every rule of the descriptor model checked: each key
// and type a four-character code, each key once, a known type with a value of its kind, nesting
// no deeper than kMaxNesting. A nested record may be a WireRecord or, as received from the bus,
// a QDBusArgument. Fails at the first fault, or where the record goes past the limits, saying
// what is wrong and where ("parameters/----/seld: ...").
Result<Record> DecodeRecord(const WireRecord& wire, const DecodeLimits& limits = {});
// Decodes an a{s(sv)} argument as received from the bus; any other signature is refused.
Result<Record> DecodeRecord(const QDBusArgument& argument, const DecodeLimits& limits = {});

QDBusArgument& operator<<(QDBusArgument& argument, const WireDescriptor& descriptor);
const QDBusArgument& operator>>(const QDBusArgument& argument, WireDescriptor& descriptor);
QDBusArgument& operator<<(QDBusArgument& argument, const WireRecord& record);
const QDBusArgument& operator>>(const QDBusArgument& argument, WireRecord& record);

}  // namespace appleevents

Q_DECLARE_METATYPE(appleevents::WireDescriptor)
Q_DECLARE_METATYPE(appleevents::WireRecord)
