/*
 * Serialises rows of values as a .NET generic list, built from small methods that each append one
 * record or part of one to a shared byte buffer. WriteList checks the class definition, the id
 * range, the capacity and the rows before it writes anything, then lays down header, library,
 * list, element array and entries in that order. Objects refer to each other by id, so the array
 * can point at entries that come later in the stream. Nothing is patched afterwards: the order of
 * the calls is the layout of the stream.
 */
#include "platform/services/NrbfWriter.hpp"

#include <limits>
#include <map>

namespace services {
namespace {

// Lowest byte first: 0x0102 with size 2 gives 02 01. Size 0 appends nothing.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

bool FitsLength(size_t size) { return size <= static_cast<size_t>(std::numeric_limits<int32_t>::max()); }

// Returns an empty string when the row fits, otherwise the first mismatch found. The row index in
// the message counts from 0.
std::string CheckRow(const NrbfClassDef& def, const std::vector<NrbfValue>& row, size_t index) {
    const std::string where = "row " + std::to_string(index);
    if (row.size() != def.members.size()) return where + " has " + std::to_string(row.size()) + " values for " +
                                                  std::to_string(def.members.size()) + " members";
    for (size_t m = 0; m < row.size(); ++m) {
        const auto& member = def.members[m];
        const auto& value = row[m];
        // Texts are judged by Kind() because a String value carries the type Null and would fail
        // the Is() test below.
        if (member.type == NrbfPrimitiveType::String) {
            if (value.IsNull()) continue;
            if (value.Kind() != NrbfValueKind::String) return where + " member " + member.name + " is not a text";
            if (!FitsLength(value.AsText()->size())) return where + " member " + member.name + " is too long";
            continue;
        }
        // The type must match exactly: an Int32 is refused for an Int64 member. A null is refused
        // as well, since an untyped primitive has no form for it.
        if (!value.Is(member.type)) return where + " member " + member.name + " has the wrong type";
    }
    return {};
}

} // namespace

void NrbfWriter::Int32(int32_t v) { PutLittleEndian(bytes_, static_cast<uint32_t>(v), 4); }

// The length counts bytes, not characters, and goes out seven bits at a time, lowest group first,
// with the top bit set while more groups follow. 300 becomes AC 02. The loop tests at its end so
// that an empty text still gets its single 0 byte.
void NrbfWriter::LengthPrefixedString(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        bytes_.push_back(group);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
    Byte(static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(headerId);
    Int32(1);
    Int32(0);
}

void NrbfWriter::Library(int32_t libraryId, std::string_view name) {
    Byte(static_cast<uint8_t>(NrbfRecordType::BinaryLibrary));
    Int32(libraryId);
    LengthPrefixedString(name);
}

// The member count is written only here. The types and values that follow carry no count of their
// own, so they must match these names in number and order.
void NrbfWriter::ClassInfo(int32_t objectId, std::string_view name, const std::vector<std::string>& memberNames) {
    Int32(objectId);
    LengthPrefixedString(name);
    Int32(static_cast<int32_t>(memberNames.size()));
    for (const auto& n : memberNames) LengthPrefixedString(n);
}

// String, Object, ObjectArray and StringArray fall to the default and add no bytes.
void NrbfWriter::AdditionalInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(type.primitive)); break;
    case NrbfBinaryType::SystemClass: LengthPrefixedString(type.className); break;
    case NrbfBinaryType::Class:
        LengthPrefixedString(type.className);
        Int32(type.libraryId);
        break;
    default: break;
    }
}

// Two passes, because the format wants all the type codes together before any additional
// information. An Int32 member followed by a text gives 00 01 and then 08.
void NrbfWriter::MemberTypeInfo(const std::vector<NrbfMemberType>& memberTypes) {
    for (const auto& t : memberTypes) Byte(static_cast<uint8_t>(t.binaryType));
    for (const auto& t : memberTypes) AdditionalInfo(t);
}

void NrbfWriter::SystemClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                                const std::vector<std::string>& memberNames,
                                                const std::vector<NrbfMemberType>& memberTypes) {
    Byte(static_cast<uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes));
    ClassInfo(objectId, name, memberNames);
    MemberTypeInfo(memberTypes);
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                          const std::vector<std::string>& memberNames,
                                          const std::vector<NrbfMemberType>& memberTypes, int32_t libraryId) {
    Byte(static_cast<uint8_t>(NrbfRecordType::ClassWithMembersAndTypes));
    ClassInfo(objectId, name, memberNames);
    MemberTypeInfo(memberTypes);
    Int32(libraryId);
}

// Carries neither names nor types, so the record named by metadataId must have declared them. The
// member values follow in that record's order.
void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Byte(static_cast<uint8_t>(NrbfRecordType::ClassWithId));
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::ObjectString(int32_t objectId, std::string_view text) {
    Byte(static_cast<uint8_t>(NrbfRecordType::BinaryObjectString));
    Int32(objectId);
    LengthPrefixedString(text);
}

// Writes only the array's head. The caller must follow it with records that fill exactly `length`
// slots, where a null run fills as many as its count.
void NrbfWriter::BinaryArraySingle(int32_t objectId, int32_t length, const NrbfMemberType& elementType) {
    Byte(static_cast<uint8_t>(NrbfRecordType::BinaryArray));
    Int32(objectId);
    Byte(0); // single: one dimension, no lower bounds
    Int32(1);
    Int32(length);
    Byte(static_cast<uint8_t>(elementType.binaryType));
    AdditionalInfo(elementType);
}

void NrbfWriter::MemberReference(int32_t idRef) {
    Byte(static_cast<uint8_t>(NrbfRecordType::MemberReference));
    Int32(idRef);
}

void NrbfWriter::ObjectNull() { Byte(static_cast<uint8_t>(NrbfRecordType::ObjectNull)); }

// A count of zero or less writes nothing, so callers need not test for spare slots. 255 is the
// largest count that fits the one-byte form; 256 takes the four-byte one.
void NrbfWriter::NullRun(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        ObjectNull();
    } else if (count < 256) {
        Byte(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256));
        Byte(static_cast<uint8_t>(count));
    } else {
        Byte(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple));
        Int32(count);
    }
}

// No tag is written, so a reader needs the type from an earlier declaration. Char is bare UTF-8
// with no length, while Decimal is length-prefixed text.
void NrbfWriter::PrimitiveUntyped(const NrbfValue& value) {
    const NrbfPrimitiveType type = value.Type();
    if (type == NrbfPrimitiveType::Char) {
        const std::string* text = value.AsText();
        bytes_.insert(bytes_.end(), text->begin(), text->end());
    } else if (type == NrbfPrimitiveType::Decimal) {
        LengthPrefixedString(*value.AsText());
    } else {
        PutLittleEndian(bytes_, value.Bits(), NrbfPrimitiveSize(type));
    }
}

void NrbfWriter::MemberPrimitiveTyped(const NrbfValue& value) {
    Byte(static_cast<uint8_t>(NrbfRecordType::MemberPrimitiveTyped));
    Byte(static_cast<uint8_t>(value.Type()));
    PrimitiveUntyped(value);
}

void NrbfWriter::MessageEnd() { Byte(static_cast<uint8_t>(NrbfRecordType::MessageEnd)); }

NrbfWriteResult NrbfWriter::WriteList(const NrbfClassDef& def, const std::vector<std::vector<NrbfValue>>& rows,
                                      int32_t capacity, int32_t version) {
    NrbfWriteResult result;
    for (const auto& m : def.members) {
        // Size 0 singles out Char and Decimal, which have no fixed size; String is let through
        // because it is written as a separate record.
        if (m.type != NrbfPrimitiveType::String && NrbfPrimitiveSize(m.type) == 0) {
            result.error = "member " + m.name + " has a type the list writer does not lay down";
            return result;
        }
    }
    // Ids: the list, its library, the array, the entries, then the texts.
    constexpr int32_t kListId = 1, kLibraryId = 2, kArrayId = 3, kFirstEntryId = 4;
    // Every entry and each of its texts takes one id.
    const size_t idsNeeded = rows.size() * (def.members.size() + 1) + kFirstEntryId;
    // The id count is an upper bound, as primitives, nulls and repeated texts take none: 10 rows
    // of 3 members reserve 10 * 4 + 4 = 44. The row count is tested separately because it is
    // narrowed to int32_t next.
    if (rows.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) ||
        idsNeeded > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        result.error = "too many rows";
        return result;
    }
    const auto count = static_cast<int32_t>(rows.size());
    // Since the count is at least 0, this also refuses a negative capacity.
    if (capacity < count) {
        result.error = "capacity " + std::to_string(capacity) + " is below the row count " + std::to_string(count);
        return result;
    }
    // Every row is checked before the first byte is written. The writing loop relies on this when
    // it indexes members and dereferences AsText() without further tests.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::string why = CheckRow(def, rows[i], i); !why.empty()) {
            result.error = std::move(why);
            return result;
        }
    }

    NrbfWriter w;
    w.Header(kListId);
    w.Library(kLibraryId, def.libraryName);
    const std::string listName = "System.Collections.Generic.List`1[[" + def.typeName + ", " + def.libraryName + "]]";
    w.SystemClassWithMembersAndTypes(
        kListId, listName, {"_items", "_size", "_version"},
        {NrbfMemberType::Class(def.typeName + "[]", kLibraryId), NrbfMemberType::Primitive(NrbfPrimitiveType::Int32),
         NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)});
    // The list's three values, in the order of the names above. The reference is a full record,
    // whereas the two integers are bare because their type was just declared.
    w.MemberReference(kArrayId);
    w.Int32(count);
    w.Int32(version);

    w.BinaryArraySingle(kArrayId, capacity, NrbfMemberType::Class(def.typeName, kLibraryId));
    // Entries have consecutive ids, so they can be referenced before they exist. Three rows with
    // capacity 8 give references to 4, 5 and 6, then a run of 5 nulls.
    for (int32_t i = 0; i < count; ++i) w.MemberReference(kFirstEntryId + i);
    w.NullRun(capacity - count);

    std::vector<std::string> names;
    std::vector<NrbfMemberType> types;
    for (const auto& m : def.members) {
        names.push_back(m.name);
        types.push_back(m.type == NrbfPrimitiveType::String ? NrbfMemberType::Of(NrbfBinaryType::String)
                                                            : NrbfMemberType::Primitive(m.type));
    }

    std::map<std::string, int32_t, std::less<>> textIds;
    // Text ids start right after the last entry id, at 7 for three rows, so the two ranges cannot
    // meet.
    int32_t nextId = kFirstEntryId + count;
    for (int32_t i = 0; i < count; ++i) {
        // Only the first entry spells out names and types; later ones point back to its id. With
        // no rows, no entry record is written at all.
        if (i == 0) w.ClassWithMembersAndTypes(kFirstEntryId, def.typeName, names, types, kLibraryId);
        else w.ClassWithId(kFirstEntryId + i, kFirstEntryId);
        for (size_t m = 0; m < def.members.size(); ++m) {
            const NrbfValue& value = rows[i][m];
            if (def.members[m].type != NrbfPrimitiveType::String) {
                w.PrimitiveUntyped(value);
            } else if (value.IsNull()) {
                // A null text still needs a record, or the values after it would be read as the
                // wrong members.
                w.ObjectNull();
            } else if (auto it = textIds.find(*value.AsText()); it != textIds.end()) {
                w.MemberReference(it->second);
            } else {
                // The id is stored before the increment on the next line, so the map and the
                // record agree on it. The map spans all rows and members, so a text repeated in
                // another column is shared too.
                textIds.emplace(*value.AsText(), nextId);
                w.ObjectString(nextId++, *value.AsText());
            }
        }
    }
    w.MessageEnd();
    result.bytes = w.TakeBytes();
    return result;
}

} // namespace services
