#pragma once
// Hand-built .NET binary streams for the reader's tests and fuzz target. The
// bytes are laid down here record by record, independently of NrbfWriter, in
// the forms other writers produce.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/NrbfWriter.hpp"

namespace nrbf_fixtures {

class ByteBuilder {
public:
    ByteBuilder& U8(uint8_t b) { bytes.push_back(b); return *this; }
    ByteBuilder& Raw(std::initializer_list<uint8_t> list) { bytes.insert(bytes.end(), list); return *this; }
    ByteBuilder& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    ByteBuilder& U32(uint32_t v) { return I32(static_cast<int32_t>(v)); }
    ByteBuilder& Str(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) { bytes.push_back(static_cast<uint8_t>(n | 0x80)); n >>= 7; }
        bytes.push_back(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

    ByteBuilder& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    ByteBuilder& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    ByteBuilder& Text(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    ByteBuilder& Ref(int32_t id) { return U8(9).I32(id); }
    ByteBuilder& Null() { return U8(10); }
    ByteBuilder& Nulls256(uint8_t n) { return U8(13).U8(n); }
    ByteBuilder& NullsMany(int32_t n) { return U8(14).I32(n); }
    ByteBuilder& End() { return U8(11); }

    /// A system-class list record: _items (declared as an array of `entryType`), _size, _version.
    ByteBuilder& ListRecord(int32_t id, std::string_view listName, std::string_view entryType, int32_t libraryId) {
        U8(4).I32(id).Str(listName).I32(3).Str("_items").Str("_size").Str("_version");
        U8(4).U8(0).U8(0);
        Str(std::string(entryType) + "[]").I32(libraryId).U8(8).U8(8);
        return *this;
    }
    /// The typed class record of the sample entry: flag, count, name, price, note.
    ByteBuilder& SampleClass(int32_t id, int32_t libraryId) {
        U8(5).I32(id).Str("Sample").I32(5).Str("flag").Str("count").Str("name").Str("price").Str("note");
        U8(0).U8(0).U8(1).U8(0).U8(1);
        U8(1).U8(8).U8(15);
        return I32(libraryId);
    }

    std::vector<uint8_t> bytes;
};

inline const char* kDotNetLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline std::string SampleListName(std::string_view library) {
    return "System.Collections.Generic.List`1[[Sample, " + std::string(library) + "]]";
}

/// The sample entry layout as NrbfWriter lays it down.
inline services::NrbfClassDef SampleDef(std::string library = "Zelto.Tests") {
    using services::NrbfPrimitiveType;
    return {"Sample", std::move(library),
            {{"flag", NrbfPrimitiveType::Boolean},
             {"count", NrbfPrimitiveType::Int32},
             {"name", NrbfPrimitiveType::String},
             {"price", NrbfPrimitiveType::UInt32},
             {"note", NrbfPrimitiveType::String}}};
}

inline std::vector<services::NrbfValue> SampleRow(bool flag, int32_t count, std::string name, uint32_t price,
                                                  std::string note) {
    using services::NrbfValue;
    return {NrbfValue::Boolean(flag), NrbfValue::Int32(count), NrbfValue::String(std::move(name)),
            NrbfValue::UInt32(price), NrbfValue::String(std::move(note))};
}

/// As .NET writes a List of three entries with capacity 5: another library
/// name, the array after the list, entries after the array (the second one
/// reusing the first layout), a text shared through a reference, a null text
/// and the spare slot as ObjectNullMultiple256.
inline std::vector<uint8_t> DotNetStyleList() {
    ByteBuilder b;
    b.Header(1).Library(2, kDotNetLibrary);
    b.ListRecord(1, SampleListName(kDotNetLibrary), "Sample", 2).Ref(3).I32(3).I32(7);
    b.U8(7).I32(3).U8(0).I32(1).I32(5).U8(4).Str("Sample").I32(2);
    b.Ref(4).Ref(5).Ref(6).Nulls256(2);
    b.SampleClass(4, 2).U8(1).I32(10).Text(7, "alpha").U32(100).Text(8, "IDR");
    b.U8(1).I32(5).I32(4).U8(0).I32(-2).Text(9, "beta").U32(4000000000u).Ref(8);
    b.U8(1).I32(6).I32(4).U8(1).I32(0).Ref(7).U32(0).Null();
    b.End();
    return b.bytes;
}

/// The entries written inline in an ArraySingleObject, texts declared at the
/// top level after everything that refers to them, spare capacity as one
/// ObjectNullMultiple, and a BinaryLibrary record standing between elements.
inline std::vector<uint8_t> InlineEntriesList() {
    ByteBuilder b;
    b.Header(1);
    b.U8(4).I32(1).Str("System.Collections.Generic.List`1[[Sample, Other.Lib]]").I32(3);
    b.Str("_version").Str("_items").Str("_size").U8(0).U8(5).U8(0).U8(8).U8(8);
    b.I32(2).Ref(2).I32(2);
    b.U8(16).I32(2).I32(300);
    b.Library(5, "Other.Lib").SampleClass(3, 5).U8(0).I32(1).Ref(10).U32(1).Ref(11);
    b.U8(1).I32(4).I32(3).U8(1).I32(2).Ref(11).U32(2).Ref(10);
    b.NullsMany(298);
    b.Text(10, "x").Text(11, "y");
    b.End();
    return b.bytes;
}

/// Entries as untyped class records (ClassWithMembers) whose members are
/// MemberPrimitiveTyped values and inline texts; the list has a single null slot.
inline std::vector<uint8_t> UntypedMembersList() {
    ByteBuilder b;
    b.Header(1).Library(2, "Lib");
    b.ListRecord(1, SampleListName("Lib"), "Sample", 2).Ref(3).I32(1).I32(0);
    b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(4).Str("Sample").I32(2).Ref(4).Null();
    b.U8(3).I32(4).Str("Sample").I32(5).Str("flag").Str("count").Str("name").Str("price").Str("note").I32(2);
    b.U8(8).U8(1).U8(1).U8(8).U8(8).I32(42).Text(5, "untyped").U8(8).U8(15).U32(9).Null();
    b.End();
    return b.bytes;
}

/// An empty list as .NET writes a fresh one: an empty element array.
inline std::vector<uint8_t> EmptyDotNetList() {
    ByteBuilder b;
    b.Header(1).Library(2, kDotNetLibrary);
    b.ListRecord(1, SampleListName(kDotNetLibrary), "Sample", 2).Ref(3).I32(0).I32(0);
    b.U8(7).I32(3).U8(0).I32(1).I32(0).U8(4).Str("Sample").I32(2);
    b.End();
    return b.bytes;
}

/// Valid streams for seeding the fuzz target.
inline std::vector<std::vector<uint8_t>> SeedStreams() {
    std::vector<std::vector<uint8_t>> seeds{DotNetStyleList(), InlineEntriesList(), UntypedMembersList(),
                                            EmptyDotNetList()};
    std::vector<std::vector<services::NrbfValue>> rows;
    for (int n = 0; n < 3; ++n) {
        seeds.push_back(services::NrbfWriter::WriteList(SampleDef(), rows, n == 0 ? 0 : 4).bytes);
        rows.push_back(SampleRow(n % 2 == 0, n, "name" + std::to_string(n), 10u * n, "shared"));
    }
    return seeds;
}

} // namespace nrbf_fixtures
