#pragma once
// Writes streams in the .NET binary serialisation format: record by record,
// or a whole generic list of one class in the layout .NET itself produces.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/NrbfValue.hpp"

namespace services {

/// The declared type of one member (or of array elements).
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    /// For Primitive and PrimitiveArray.
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;
    /// For SystemClass and Class: the type's full name.
    std::string className;
    /// For Class: the id of a BinaryLibrary written earlier.
    int32_t libraryId = 0;

    /// A primitive member.
    static NrbfMemberType Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, 0}; }
    /// A member type without additional information (String, Object, ObjectArray, StringArray).
    static NrbfMemberType Of(NrbfBinaryType binaryType) { return {binaryType, NrbfPrimitiveType::Int32, {}, 0}; }
    /// A class of a library declared in the stream.
    static NrbfMemberType Class(std::string name, int32_t libraryId) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::Int32, std::move(name), libraryId};
    }
};

/// One member of a class laid down by WriteList: a primitive or, with
/// NrbfPrimitiveType::String, a text (which may be null).
struct NrbfMemberDef {
    std::string name;
    NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
};

/// The element class of a list: its full name, its library and its members in order.
struct NrbfClassDef {
    std::string typeName;
    std::string libraryName;
    std::vector<NrbfMemberDef> members;
};

/// Bytes of a stream, or why none could be written.
struct NrbfWriteResult {
    std::vector<uint8_t> bytes;
    /// Empty on success.
    std::string error;
    bool Ok() const { return error.empty(); }
};

/// Appends records to a byte buffer. The caller keeps ids unique and orders
/// records as the format requires; integers are little endian.
class NrbfWriter {
public:
    /// Header with the root object id; version 1.0.
    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t libraryId, std::string_view name);
    void SystemClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                        const std::vector<std::string>& memberNames,
                                        const std::vector<NrbfMemberType>& memberTypes);
    void ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                  const std::vector<std::string>& memberNames,
                                  const std::vector<NrbfMemberType>& memberTypes, int32_t libraryId);
    /// A class record that reuses the layout of the class record `metadataId`.
    void ClassWithId(int32_t objectId, int32_t metadataId);
    void ObjectString(int32_t objectId, std::string_view text);
    /// A one-dimensional array from index 0.
    void BinaryArraySingle(int32_t objectId, int32_t length, const NrbfMemberType& elementType);
    void MemberReference(int32_t idRef);
    void ObjectNull();
    /// `count` nulls in the shortest form (ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple).
    void NullRun(int32_t count);
    /// A primitive value without its tag, as class members and primitive arrays hold them.
    void PrimitiveUntyped(const NrbfValue& value);
    void MemberPrimitiveTyped(const NrbfValue& value);
    void MessageEnd();

    /// Raw building blocks.
    void Byte(uint8_t b) { bytes_.push_back(b); }
    void Int32(int32_t v);
    /// Length in 7-bit groups, then the UTF-8 bytes.
    void LengthPrefixedString(std::string_view text);

    /// The stream so far.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    /// Hands the stream over, leaving the writer empty.
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

    /// The stream of a System.Collections.Generic.List`1 of `def`: the list
    /// (_items, _size, _version), its element array of `capacity` slots (at
    /// least the row count; spare slots are null), then one class record per
    /// row, later rows reusing the first row's layout. Equal texts are written
    /// once and referenced after. Fails when a row does not fit `def`.
    static NrbfWriteResult WriteList(const NrbfClassDef& def, const std::vector<std::vector<NrbfValue>>& rows,
                                     int32_t capacity, int32_t version = 0);

private:
    void ClassInfo(int32_t objectId, std::string_view name, const std::vector<std::string>& memberNames);
    void MemberTypeInfo(const std::vector<NrbfMemberType>& memberTypes);
    void AdditionalInfo(const NrbfMemberType& type);

    std::vector<uint8_t> bytes_;
};

} // namespace services
