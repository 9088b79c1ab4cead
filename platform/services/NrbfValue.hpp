#pragma once
// The vocabulary of the .NET binary serialisation format shared by its writer
// and reader: record and type codes, and one member or element value.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/DateTime.hpp"

namespace services {

/// Record codes of the stream.
enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a member or array element is declared.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// Primitive codes. Null and String only appear as tags, never as member types.
enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// True for the codes that may declare a member or array element (not Null, not String).
bool IsNrbfMemberPrimitive(uint8_t code);

/// What an NrbfValue holds.
enum class NrbfValueKind : uint8_t { Null, Primitive, String, Object };

/// A null, a primitive, a string or a reference to another object of the graph
/// (by object id). Fixed-size primitives keep their little-endian bits; Char and
/// Decimal keep their text.
class NrbfValue {
public:
    /// Null.
    NrbfValue() = default;

    static NrbfValue Boolean(bool v);
    static NrbfValue Int32(int32_t v);
    static NrbfValue UInt32(uint32_t v);
    static NrbfValue Int64(int64_t v);
    static NrbfValue Double(double v);
    /// Ticks of 100 ns since 0001-01-01 with the kind in the top two bits.
    static NrbfValue DateTime(const engine::DateTime& v);
    static NrbfValue String(std::string v);
    static NrbfValue Object(int32_t objectId);
    /// Any fixed-size primitive from its bits (the low bytes are used).
    static NrbfValue Primitive(NrbfPrimitiveType type, uint64_t bits);
    /// Char (one UTF-8 character) or Decimal (its invariant text).
    static NrbfValue PrimitiveText(NrbfPrimitiveType type, std::string text);

    NrbfValueKind Kind() const { return kind_; }
    /// The primitive code; Null for the other kinds.
    NrbfPrimitiveType Type() const { return type_; }
    bool IsNull() const { return kind_ == NrbfValueKind::Null; }
    /// A primitive of exactly that type.
    bool Is(NrbfPrimitiveType type) const { return kind_ == NrbfValueKind::Primitive && type_ == type; }

    /// None unless the value holds exactly that primitive.
    std::optional<bool> AsBoolean() const;
    std::optional<int32_t> AsInt32() const;
    std::optional<uint32_t> AsUInt32() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<double> AsDouble() const;
    /// Millisecond precision; none when not a DateTime or out of range.
    std::optional<engine::DateTime> AsDateTime() const;
    /// The text of a String, Char or Decimal; null otherwise.
    const std::string* AsText() const;
    /// The object id of an Object value, 0 otherwise.
    int32_t ObjectId() const { return kind_ == NrbfValueKind::Object ? objectId_ : 0; }
    /// The raw little-endian bits of a fixed-size primitive.
    uint64_t Bits() const { return bits_; }

    bool operator==(const NrbfValue&) const = default;

private:
    NrbfValueKind kind_ = NrbfValueKind::Null;
    NrbfPrimitiveType type_ = NrbfPrimitiveType::Null;
    uint64_t bits_ = 0;
    int32_t objectId_ = 0;
    std::string text_;
};

/// Size in bytes of a fixed-size primitive; 0 for Char, Decimal, Null and String.
int NrbfPrimitiveSize(NrbfPrimitiveType type);

} // namespace services
