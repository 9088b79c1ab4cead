/*
 * Builds tagged values for the binary serialisation format and reads them back. The numeric
 * factories all pass through Primitive, which records the type and keeps only the bits that type
 * occupies. The typed accessors first compare the stored tag and give nothing on a mismatch, so no
 * value is converted from one type to another.
 */
#include "platform/services/NrbfValue.hpp"

#include <bit>

namespace services {
namespace {
constexpr int64_t kTicksPerMillisecond = 10000;
// The low 62 bits, which hold the ticks; the two bits above them hold the kind.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
} // namespace

// Takes the raw byte so a code can be tested before it is cast to the enum. 4 is the gap between
// Char (3) and Decimal (5).
bool IsNrbfMemberPrimitive(uint8_t code) {
    return (code >= 1 && code <= 16 && code != 4);
}

int NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte: return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16: return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single: return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime: return 8;
    default: return 0;
    }
}

NrbfValue NrbfValue::Primitive(NrbfPrimitiveType type, uint64_t bits) {
    NrbfValue v;
    v.kind_ = NrbfValueKind::Primitive;
    v.type_ = type;
    const int size = NrbfPrimitiveSize(type);
    // Stray high bits are cut so that equal values also compare equal: an Int16 keeps bits &
    // 0xFFFF. Eight-byte types skip the mask because shifting a 64-bit value by 64 is undefined. A
    // type of size 0 ends up with no bits.
    v.bits_ = size >= 8 ? bits : (bits & ((uint64_t{1} << (size * 8)) - 1));
    return v;
}

NrbfValue NrbfValue::PrimitiveText(NrbfPrimitiveType type, std::string text) {
    NrbfValue v;
    v.kind_ = NrbfValueKind::Primitive;
    v.type_ = type;
    v.text_ = std::move(text);
    return v;
}

NrbfValue NrbfValue::Boolean(bool b) { return Primitive(NrbfPrimitiveType::Boolean, b ? 1 : 0); }
NrbfValue NrbfValue::Int32(int32_t i) { return Primitive(NrbfPrimitiveType::Int32, static_cast<uint32_t>(i)); }
NrbfValue NrbfValue::UInt32(uint32_t u) { return Primitive(NrbfPrimitiveType::UInt32, u); }
NrbfValue NrbfValue::Int64(int64_t i) { return Primitive(NrbfPrimitiveType::Int64, static_cast<uint64_t>(i)); }
NrbfValue NrbfValue::Double(double d) { return Primitive(NrbfPrimitiveType::Double, std::bit_cast<uint64_t>(d)); }

// The kind's numeric value goes straight into the top two bits, so it must agree with the numbers
// AsDateTime decodes. One millisecond becomes 10000 ticks.
NrbfValue NrbfValue::DateTime(const engine::DateTime& dt) {
    const uint64_t ticks = static_cast<uint64_t>(dt.Milliseconds() * kTicksPerMillisecond);
    const uint64_t kind = static_cast<uint64_t>(dt.Kind()) << 62;
    return Primitive(NrbfPrimitiveType::DateTime, ticks | kind);
}

// The type stays Null, so Is(NrbfPrimitiveType::String) is false even for a text; callers must
// test Kind() instead.
NrbfValue NrbfValue::String(std::string s) {
    NrbfValue v;
    v.kind_ = NrbfValueKind::String;
    v.text_ = std::move(s);
    return v;
}

NrbfValue NrbfValue::Object(int32_t objectId) {
    NrbfValue v;
    v.kind_ = NrbfValueKind::Object;
    v.objectId_ = objectId;
    return v;
}

std::optional<bool> NrbfValue::AsBoolean() const {
    if (!Is(NrbfPrimitiveType::Boolean)) return std::nullopt;
    return bits_ != 0;
}

std::optional<int32_t> NrbfValue::AsInt32() const {
    if (!Is(NrbfPrimitiveType::Int32)) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(bits_));
}

std::optional<uint32_t> NrbfValue::AsUInt32() const {
    if (!Is(NrbfPrimitiveType::UInt32)) return std::nullopt;
    return static_cast<uint32_t>(bits_);
}

std::optional<int64_t> NrbfValue::AsInt64() const {
    if (!Is(NrbfPrimitiveType::Int64)) return std::nullopt;
    return static_cast<int64_t>(bits_);
}

std::optional<double> NrbfValue::AsDouble() const {
    if (!Is(NrbfPrimitiveType::Double)) return std::nullopt;
    return std::bit_cast<double>(bits_);
}

std::optional<engine::DateTime> NrbfValue::AsDateTime() const {
    if (!Is(NrbfPrimitiveType::DateTime)) return std::nullopt;
    const int64_t ticks = static_cast<int64_t>(bits_ & kTicksMask);
    // Kind 3 is local time in the ambiguous daylight-saving hour.
    const auto kindBits = bits_ >> 62;
    // Kinds 2 and 3 both come back as Local.
    const auto kind = kindBits == 0 ? engine::DateTimeKind::Unspecified
                      : kindBits == 1 ? engine::DateTimeKind::Utc
                                      : engine::DateTimeKind::Local;
    // The division drops anything below a millisecond: 12345678 ticks give 1234 ms.
    return engine::DateTime::FromMilliseconds(ticks / kTicksPerMillisecond, kind);
}

// The pointer leads into this value, so it must not outlive the value or a change to it.
const std::string* NrbfValue::AsText() const {
    if (kind_ == NrbfValueKind::String) return &text_;
    if (Is(NrbfPrimitiveType::Char) || Is(NrbfPrimitiveType::Decimal)) return &text_;
    return nullptr;
}

} // namespace services
