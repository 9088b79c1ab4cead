#pragma once
// Reads a .NET binary serialisation stream that holds a generic list of class
// records. Nothing is ever created from a type name found in the input: the
// stream is parsed into plain records and checked, and every length and count
// is bounded by the bytes that remain, so a damaged or hostile file is refused
// with a reason. Memory use is proportional to the input's size.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/NrbfValue.hpp"

namespace services {

/// One member of a class record, by name.
struct NrbfMember {
    std::string name;
    NrbfValue value;
};

/// A class record of the list, its members in stream order. Texts are
/// resolved (shared ones included); other objects stay Object values.
struct NrbfClassRecord {
    std::string typeName;
    std::vector<NrbfMember> members;

    /// The member's value; null pointer when the record has no such member.
    const NrbfValue* Find(std::string_view name) const;
};

/// How a stream reads as a list.
enum class NrbfListStatus {
    /// A well-formed List`1 whose elements are class records.
    List,
    /// A well-formed stream that holds something else.
    OtherObject,
    /// Truncated, malformed, inconsistent or out of bounds.
    Damaged,
};

/// What ReadList found.
struct NrbfListResult {
    NrbfListStatus status = NrbfListStatus::Damaged;
    /// Why the stream is not a list (OtherObject, Damaged); empty for List.
    std::string reason;
    /// The list's element type without its library, as the list's name gives it.
    std::string elementTypeName;
    /// The first `_size` elements in order, null elements left out.
    std::vector<NrbfClassRecord> elements;
    /// Null elements among the first `_size`.
    int32_t nullElements = 0;
};

/// The strict reader.
class NrbfReader {
public:
    /// Parses the whole stream. Library names are not compared; objects may be
    /// referenced before they are declared; spare array capacity and every
    /// null form are accepted. Never throws.
    static NrbfListResult ReadList(std::span<const uint8_t> bytes);
};

} // namespace services
