/*
 * Reads a .NET binary serialisation stream whose root is a generic List and gives its entries back
 * as named member values. Parser::Parse walks the records once, checking them and filing objects
 * by id; references stay plain ids, because they may point forward, and are checked after the end
 * of the message. InterpretList then starts from the root id, finds the list's own members and
 * copies the entries out, following ids to objects and texts. It relies on Parse having succeeded.
 * Parse failures are thrown as ParseError and become a Damaged result in ReadList.
 */
#include "platform/services/NrbfReader.hpp"

#include <deque>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "platform/services/NrbfWriter.hpp"

namespace services {
namespace {

// Deeper nesting of inline records than any real graph uses; it bounds the recursion.
constexpr int kMaxDepth = 64;
// The format's own limit on array dimensions.
constexpr int32_t kMaxRank = 32;
// Largest valid DateTime tick count (9999-12-31 23:59:59.9999999).
constexpr uint64_t kMaxTicks = 3155378975999999999ull;

// Thrown through the recursive readers, so none of them has to pass a failure up by hand. It does
// not derive from std::exception; ReadList catches it by its own type.
struct ParseError {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason) { throw ParseError{std::move(reason)}; }

// The lead byte gives the number of continuation bytes, and the code point is rebuilt to test its
// range. Empty input is valid.
bool ValidUtf8(std::span<const uint8_t> s) {
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = s[i];
        int extra;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        // The last continuation byte sits at i + extra and must lie inside the span, which is
        // settled before any of them is read.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Smallest code point for each number of continuation bytes, which refuses overlong forms:
        // C0 80 rebuilds to 0, below the 0x80 a two-byte form must reach. The surrogates D800 to
        // DFFF are refused as well.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Forward-only reader over the caller's bytes, which are not copied and must outlive it. Reads
// call Need before they touch the data, so a short input ends in a ParseError naming the field and
// the offset.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> data) : data_(data) {}

    size_t Remaining() const { return data_.size() - pos_; }
    size_t Position() const { return pos_; }

    // Compares n with what is left instead of adding it to the position, so a huge n cannot wrap
    // around. pos_ never passes the size, which keeps Remaining from going below zero.
    void Need(size_t n, const char* what) const {
        if (n > Remaining()) Fail(std::string("truncated in ") + what + " at byte " + std::to_string(pos_));
    }
    uint8_t U8(const char* what) {
        Need(1, what);
        return data_[pos_++];
    }
    uint64_t LittleEndian(int size, const char* what) {
        Need(static_cast<size_t>(size), what);
        uint64_t v = 0;
        // Put together byte by byte, so the result does not depend on the machine's byte order or
        // on alignment: 01 02 gives 0x0201.
        for (int i = 0; i < size; ++i) v |= uint64_t{data_[pos_ + i]} << (8 * i);
        pos_ += static_cast<size_t>(size);
        return v;
    }
    // The four bytes are taken as an unsigned pattern first and then as a signed number, so FF FF
    // FF FF becomes -1. Callers must therefore check counts and lengths for negatives.
    int32_t I32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(4, what))); }
    void Skip(size_t n, const char* what) {
        Need(n, what);
        pos_ += n;
    }
    // The span points into the input, so it stays usable while the cursor moves on.
    std::span<const uint8_t> Take(size_t n, const char* what) {
        Need(n, what);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

    // Length in 7-bit groups, least significant first, at most five bytes and 2^31 - 1.
    std::string LengthPrefixed(const char* what) {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8(what);
            // Four groups have filled bits 0 to 27, so the fifth byte may add only bits 28 to 30.
            // Anything above 7 would pass 2^31 - 1 or ask for a sixth byte.
            if (i == 4) {
                if (b > 0x07) Fail(std::string("bad length of ") + what);
                length |= uint32_t{b} << 28;
                break;
            }
            // AC 02 reads as 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= uint32_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > Remaining()) Fail(std::string("length of ") + what + " runs past the end");
        auto bytes = Take(length, what);
        if (!ValidUtf8(bytes)) Fail(std::string("invalid UTF-8 in ") + what);
        return std::string(bytes.begin(), bytes.end());
    }

    // A character has no length in front of it, so the lead byte is looked at without moving on
    // and tells how many bytes to take, 1 to 4. ValidUtf8 then checks the whole, since the lead
    // byte alone does not rule out bad continuation bytes or overlong forms.
    std::string Utf8Char(const char* what) {
        Need(1, what);
        const uint8_t c = data_[pos_];
        const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0) Fail(std::string("invalid UTF-8 in ") + what);
        auto bytes = Take(n, what);
        if (!ValidUtf8(bytes)) Fail(std::string("invalid UTF-8 in ") + what);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

// Member names and types of a class, kept apart from its objects because ClassWithId records reuse
// the layout of an earlier object. When typed is set, types runs parallel to memberNames.
struct Layout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> types; // empty for untyped class records
    bool typed = false;
};

// layout is an index into Parser::layouts_, and values runs parallel to that layout's memberNames.
struct ClassObject {
    size_t layout = 0;
    std::vector<NrbfValue> values;
};

// length counts the elements of all dimensions together, nulls included, so it can be far greater
// than items.size().
struct ArrayObject {
    int32_t rank = 1;
    bool zeroBased = true;
    int64_t length = 0;
    NrbfMemberType element;
    // Non-null elements by index, ascending; null runs take no room. Elements
    // of primitive arrays are checked but not kept.
    std::vector<std::pair<int64_t, NrbfValue>> items;
};

struct StringObject {
    std::string text;
};

using GraphObject = std::variant<ClassObject, ArrayObject, StringObject>;

// Where a record stands, which decides what may appear there: null runs only as an Element, the
// end of the message only at TopLevel, and bare values, references and nulls never at TopLevel.
enum class Slot { TopLevel, Member, Element };

// Outcome of one record. type travels with the value so that the caller can hold it against the
// declared type, and nulls stays 0 unless the record was a null run.
struct RecordRead {
    NrbfValue value;
    int64_t nulls = 0; // a null run inside an array
    bool end = false;
    NrbfRecordType type = NrbfRecordType::ObjectNull;
};

bool IsClassRecord(NrbfRecordType t) {
    return t == NrbfRecordType::ClassWithId || t == NrbfRecordType::SystemClassWithMembers ||
           t == NrbfRecordType::ClassWithMembers || t == NrbfRecordType::SystemClassWithMembersAndTypes ||
           t == NrbfRecordType::ClassWithMembersAndTypes;
}

bool IsArrayRecord(NrbfRecordType t) {
    return t == NrbfRecordType::BinaryArray || t == NrbfRecordType::ArraySinglePrimitive ||
           t == NrbfRecordType::ArraySingleObject || t == NrbfRecordType::ArraySingleString;
}

// Whether a value record may stand where `declared` is expected.
bool Accepts(NrbfBinaryType declared, NrbfRecordType t) {
    // A reference passes whatever it points to, because its target may not have been read yet.
    // InterpretList checks the kind of the targets it follows.
    if (t == NrbfRecordType::MemberReference || t == NrbfRecordType::ObjectNull) return true;
    switch (declared) {
    // This also lets in primitives that carry their own type code (MemberPrimitiveTyped), which
    // fit none of the other declared types.
    case NrbfBinaryType::Object: return true;
    case NrbfBinaryType::String: return t == NrbfRecordType::BinaryObjectString;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class: return IsClassRecord(t);
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
    case NrbfBinaryType::PrimitiveArray: return IsArrayRecord(t);
    default: return false;
    }
}

// State of a single parse: the cursor and what the records have declared so far. Parse has to run
// to its end once before InterpretList is called.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes), inputSize_(bytes.size()) {}

    void Parse() {
        if (in_.U8("header") != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
            Fail("not a serialisation stream (no header)");
        rootId_ = in_.I32("header");
        // This number is not used, but its four bytes must be read to reach the version.
        in_.I32("header");
        const int32_t major = in_.I32("header");
        const int32_t minor = in_.I32("header");
        if (major != 1 || minor != 0) Fail("unsupported format version");
        for (;;) {
            if (ReadRecord(Slot::TopLevel, 0).end) break;
        }
        if (in_.Remaining() != 0) Fail("bytes after the end of the message");
        // Checked only after the last record, since a reference may point to an object further on.
        // Once these checks pass, Find succeeds for the root and for the ids held in values.
        for (int32_t id : references_)
            if (!objects_.contains(id)) Fail("reference to missing object " + std::to_string(id));
        for (int32_t id : libraryUses_)
            if (!libraries_.contains(id)) Fail("undeclared library " + std::to_string(id));
        if (!objects_.contains(rootId_)) Fail("root object " + std::to_string(rootId_) + " missing");
    }

    NrbfListResult InterpretList() const;

private:
    // Classes, arrays and strings share one set of ids. Containers are defined after their
    // contents, so when an inner object has taken the same id, it is the outer one that fails.
    void Define(int32_t id, GraphObject object) {
        if (id == 0) Fail("object id 0");
        if (!objects_.emplace(id, std::move(object)).second) Fail("object " + std::to_string(id) + " declared twice");
    }

    void UseLibrary(int32_t id) { libraryUses_.push_back(id); }

    // Reads the next record that fills a slot or ends the message, passing over libraries on the
    // way. Objects written inline recurse through ReadClass and ReadArray, each level adding one
    // to depth; depth 64 is still read and 65 is refused.
    RecordRead ReadRecord(Slot slot, int depth) {
        if (depth > kMaxDepth) Fail("objects nested too deeply");
        for (;;) {
            const uint8_t code = in_.U8("record type");
            const auto t = static_cast<NrbfRecordType>(code);
            RecordRead r;
            r.type = t;
            switch (t) {
            case NrbfRecordType::BinaryLibrary: {
                // Libraries stand before the record that first needs them, anywhere in the stream.
                const int32_t id = in_.I32("library");
                in_.LengthPrefixed("library name");
                if (id == 0 || !libraries_.insert(id).second) Fail("library " + std::to_string(id) + " declared twice");
                // A library fills no slot, so the waiting member or element still needs its record
                // and the loop goes round again.
                continue;
            }
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                r.value = NrbfValue::Object(ReadClass(t, depth));
                return r;
            case NrbfRecordType::BinaryObjectString: {
                const int32_t id = in_.I32("string");
                Define(id, StringObject{in_.LengthPrefixed("string")});
                r.value = NrbfValue::Object(id);
                return r;
            }
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                r.value = NrbfValue::Object(ReadArray(t, depth));
                return r;
            case NrbfRecordType::MemberPrimitiveTyped: {
                if (slot == Slot::TopLevel) Fail("a value outside any object");
                const uint8_t p = in_.U8("primitive type");
                if (!IsNrbfMemberPrimitive(p)) Fail("bad primitive type " + std::to_string(p));
                r.value = ReadPrimitive(static_cast<NrbfPrimitiveType>(p));
                return r;
            }
            case NrbfRecordType::MemberReference: {
                if (slot == Slot::TopLevel) Fail("a reference outside any object");
                const int32_t id = in_.I32("reference");
                if (id <= 0) Fail("reference to object id " + std::to_string(id));
                references_.push_back(id);
                // An object written in place gives a value of the same form, so later code need
                // not know where the target stood.
                r.value = NrbfValue::Object(id);
                return r;
            }
            case NrbfRecordType::ObjectNull:
                if (slot == Slot::TopLevel) Fail("a null outside any object");
                return r;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (slot != Slot::Element) Fail("a null run outside an array");
                r.nulls = t == NrbfRecordType::ObjectNullMultiple256 ? in_.U8("null count") : in_.I32("null count");
                // ReadElements tells a run from an ordinary record by nulls > 0, so a run of zero
                // would be taken for an element. The four-byte count can also come out negative.
                if (r.nulls <= 0) Fail("null run of " + std::to_string(r.nulls));
                return r;
            }
            case NrbfRecordType::MessageEnd:
                if (slot != Slot::TopLevel) Fail("message ends inside an object");
                r.end = true;
                return r;
            case NrbfRecordType::SerializedStreamHeader: Fail("a second header");
            }
            // A code outside the enum matches no case and ends up here, reported with the number
            // as read.
            Fail("unknown record type " + std::to_string(code));
        }
    }

    // Takes the type code as an argument and reads only the details that follow it, because for
    // class members the codes stand in a block of their own. Primitives and primitive arrays have
    // a second code, system classes a name, other classes a name and a library id; the rest have
    // no details.
    NrbfMemberType ReadTypeAdditionalInfo(uint8_t binaryCode) {
        if (binaryCode > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail("bad member type " + std::to_string(binaryCode));
        NrbfMemberType type;
        type.binaryType = static_cast<NrbfBinaryType>(binaryCode);
        switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: {
            const uint8_t p = in_.U8("primitive type");
            if (!IsNrbfMemberPrimitive(p)) Fail("bad primitive type " + std::to_string(p));
            type.primitive = static_cast<NrbfPrimitiveType>(p);
            break;
        }
        case NrbfBinaryType::SystemClass: type.className = in_.LengthPrefixed("class name"); break;
        case NrbfBinaryType::Class:
            type.className = in_.LengthPrefixed("class name");
            type.libraryId = in_.I32("library id");
            UseLibrary(type.libraryId);
            break;
        default: break;
        }
        return type;
    }

    // Reads a class record with its member values and returns its id. A ClassWithId record borrows
    // the layout of a class already met; the other kinds bring their own, with or without member
    // types.
    int32_t ReadClass(NrbfRecordType t, int depth) {
        int32_t id = 0;
        size_t layoutIndex = 0;
        if (t == NrbfRecordType::ClassWithId) {
            id = in_.I32("class");
            const int32_t metadataId = in_.I32("class metadata");
            // A layout is looked up by the id of an object that has it, and that object must stand
            // earlier in the stream: without the layout there is no telling how many values follow
            // or how they are written.
            auto it = layoutOfClass_.find(metadataId);
            if (it == layoutOfClass_.end()) Fail("class layout " + std::to_string(metadataId) + " not declared before use");
            layoutIndex = it->second;
        } else {
            Layout layout;
            id = in_.I32("class");
            layout.name = in_.LengthPrefixed("class name");
            const int32_t count = in_.I32("member count");
            // Each member name takes at least its length byte.
            if (count < 0 || static_cast<size_t>(count) > in_.Remaining()) Fail("bad member count " + std::to_string(count));
            layout.memberNames.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) layout.memberNames.push_back(in_.LengthPrefixed("member name"));
            layout.typed = t == NrbfRecordType::ClassWithMembersAndTypes || t == NrbfRecordType::SystemClassWithMembersAndTypes;
            if (layout.typed) {
                // The codes of all members come first and their details follow in the same order,
                // so the codes are taken as one span before the first detail is read.
                auto codes = in_.Take(static_cast<size_t>(count), "member types");
                layout.types.reserve(codes.size());
                for (uint8_t code : codes) layout.types.push_back(ReadTypeAdditionalInfo(code));
            }
            if (t == NrbfRecordType::ClassWithMembersAndTypes || t == NrbfRecordType::ClassWithMembers)
                UseLibrary(in_.I32("library id"));
            layouts_.push_back(std::move(layout));
            layoutIndex = layouts_.size() - 1;
        }
        if (id == 0) Fail("object id 0");
        // Entered before the members are read, so that a nested object of the same class can
        // already name this one as its layout. Borrowers are entered too, so a later record may
        // name either object.
        if (!layoutOfClass_.emplace(id, layoutIndex).second) Fail("object " + std::to_string(id) + " declared twice");

        ClassObject object;
        object.layout = layoutIndex;
        const size_t count = layouts_[layoutIndex].memberNames.size();
        // A value takes at least one byte, so with 10 bytes left a layout of 1000 members reserves
        // room for 10 and then fails in reading. Otherwise a short record could claim memory for
        // values the input cannot hold.
        object.values.reserve(std::min(count, in_.Remaining()));
        for (size_t i = 0; i < count; ++i) {
            if (layouts_[layoutIndex].typed) {
                const NrbfMemberType& type = layouts_[layoutIndex].types[i];
                // A declared primitive is written bare, with no record code in front. Reading a
                // record here would take the first byte of the value for that code.
                if (type.binaryType == NrbfBinaryType::Primitive) {
                    object.values.push_back(ReadPrimitive(type.primitive));
                    continue;
                }
                const NrbfBinaryType declared = type.binaryType;
                RecordRead r = ReadRecord(Slot::Member, depth + 1);
                if (!Accepts(declared, r.type)) Fail("member value does not fit its declared type");
                object.values.push_back(std::move(r.value));
            } else {
                // Without declared types each value is a full record, primitives bringing their
                // own type code, so there is nothing to hold it against.
                object.values.push_back(ReadRecord(Slot::Member, depth + 1).value);
            }
        }
        Define(id, std::move(object));
        return id;
    }

    // Leaves the cursor just after the last element. array.length and array.element must be set
    // beforehand; items is filled only when the elements are records.
    void ReadElements(ArrayObject& array, int depth) {
        const NrbfMemberType& type = array.element;
        if (type.binaryType == NrbfBinaryType::Primitive) {
            const int size = NrbfPrimitiveSize(type.primitive);
            if (size > 0) {
                // Dividing what is left, rather than multiplying the length, keeps the test free
                // of overflow: with 10 bytes left, 4-byte elements allow a length of 2.
                if (array.length > static_cast<int64_t>(in_.Remaining() / static_cast<size_t>(size)))
                    Fail("array runs past the end");
                // ReadPrimitive refuses some bit patterns of these two, so they are read one by
                // one. The other fixed-size types accept any bytes and are skipped as a block.
                if (type.primitive == NrbfPrimitiveType::Boolean || type.primitive == NrbfPrimitiveType::DateTime) {
                    for (int64_t i = 0; i < array.length; ++i) ReadPrimitive(type.primitive);
                } else {
                    in_.Skip(static_cast<size_t>(array.length) * static_cast<size_t>(size), "array");
                }
            } else {
                // A size of 0 means the values vary in length, but each takes at least one byte,
                // so an impossible length is refused before the loop starts.
                if (array.length > static_cast<int64_t>(in_.Remaining())) Fail("array runs past the end");
                for (int64_t i = 0; i < array.length; ++i) ReadPrimitive(type.primitive);
            }
            return;
        }
        // Every element record takes at least one byte, except that a null run covers many.
        int64_t filled = 0;
        // In an array of 5, a null run of 3 moves filled from 0 to 3; a string after it is stored
        // under index 3, and one more element is still to come.
        while (filled < array.length) {
            RecordRead r = ReadRecord(Slot::Element, depth + 1);
            if (r.nulls > 0) {
                if (r.nulls > array.length - filled) Fail("null run past the end of the array");
                filled += r.nulls;
                continue;
            }
            if (!Accepts(type.binaryType, r.type)) Fail("array element does not fit its declared type");
            if (!r.value.IsNull()) array.items.emplace_back(filled, std::move(r.value));
            ++filled;
        }
    }

    // Brings the four kinds of array record to one form and then reads the elements. Several
    // dimensions become one length, 3 x 4 giving 12, and elements are numbered in the order they
    // are written.
    int32_t ReadArray(NrbfRecordType t, int depth) {
        ArrayObject array;
        const int32_t id = in_.I32("array");
        if (t == NrbfRecordType::BinaryArray) {
            const uint8_t kind = in_.U8("array type");
            if (kind > 5) Fail("bad array type " + std::to_string(kind));
            array.rank = in_.I32("array rank");
            if (array.rank < 1 || array.rank > kMaxRank) Fail("bad array rank " + std::to_string(array.rank));
            int64_t total = 1;
            for (int32_t i = 0; i < array.rank; ++i) {
                const int32_t n = in_.I32("array length");
                if (n < 0) Fail("negative array length");
                total *= n;
                // Tested after each factor: both are below 2^31, so their product still fits in 64
                // bits. A single test after up to 32 dimensions would come too late to catch an
                // overflow.
                if (total > std::numeric_limits<int32_t>::max()) Fail("array too large");
            }
            // Kinds 3 to 5 carry a lower bound for each dimension, which must be read to reach the
            // element type. A bound other than zero is only noted here; InterpretList turns it
            // down if the array belongs to the list.
            if (kind >= 3) {
                for (int32_t i = 0; i < array.rank; ++i)
                    if (in_.I32("array lower bound") != 0) array.zeroBased = false;
            }
            array.length = total;
            array.element = ReadTypeAdditionalInfo(in_.U8("element type"));
        } else {
            const int32_t n = in_.I32("array length");
            if (n < 0) Fail("negative array length");
            array.length = n;
            if (t == NrbfRecordType::ArraySinglePrimitive) {
                const uint8_t p = in_.U8("primitive type");
                if (!IsNrbfMemberPrimitive(p)) Fail("bad primitive type " + std::to_string(p));
                array.element = NrbfMemberType::Primitive(static_cast<NrbfPrimitiveType>(p));
            } else if (t == NrbfRecordType::ArraySingleString) {
                array.element = NrbfMemberType::Of(NrbfBinaryType::String);
            } else {
                array.element = NrbfMemberType::Of(NrbfBinaryType::Object);
            }
        }
        ReadElements(array, depth);
        Define(id, std::move(array));
        return id;
    }

    // Reads the value alone; where a type code stands in front, the caller has already taken it.
    // Fixed-size numbers are handed on as raw bits, Char and Decimal as text.
    NrbfValue ReadPrimitive(NrbfPrimitiveType type) {
        switch (type) {
        case NrbfPrimitiveType::Boolean: {
            const uint8_t b = in_.U8("boolean");
            if (b > 1) Fail("bad boolean " + std::to_string(b));
            return NrbfValue::Boolean(b != 0);
        }
        case NrbfPrimitiveType::Char: return NrbfValue::PrimitiveText(type, in_.Utf8Char("char"));
        case NrbfPrimitiveType::Decimal: return NrbfValue::PrimitiveText(type, in_.LengthPrefixed("decimal"));
        case NrbfPrimitiveType::DateTime: {
            const uint64_t bits = in_.LittleEndian(8, "date");
            // The top two bits are not part of the tick count, so they are masked out for the
            // range test but stay in the stored value.
            if ((bits & 0x3FFFFFFFFFFFFFFFull) > kMaxTicks) Fail("date out of range");
            return NrbfValue::Primitive(type, bits);
        }
        default: {
            const int size = NrbfPrimitiveSize(type);
            // With no fixed size and no case of its own above, the value's length is unknown and
            // nothing after it could be found.
            if (size == 0) Fail("bad primitive type " + std::to_string(static_cast<int>(type)));
            return NrbfValue::Primitive(type, in_.LittleEndian(size, "primitive"));
        }
        }
    }

    const GraphObject* Find(int32_t id) const {
        auto it = objects_.find(id);
        return it == objects_.end() ? nullptr : &it->second;
    }

    Cursor in_;
    // Kept for InterpretList, which scales its copying budget by it.
    size_t inputSize_ = 0;
    int32_t rootId_ = 0;
    std::unordered_map<int32_t, GraphObject> objects_;
    // From the id of a class object to its index in layouts_; objects that borrow a layout share
    // the index.
    std::unordered_map<int32_t, size_t> layoutOfClass_;
    // A deque keeps references to its elements valid when more are added at the end, as nested
    // classes do while an outer one is being read.
    std::deque<Layout> layouts_;
    std::unordered_set<int32_t> libraries_;
    // Gathered while reading and compared with libraries_ at the end of Parse, as references_ is
    // with objects_.
    std::vector<int32_t> libraryUses_;
    std::vector<int32_t> references_;
};

// "System.Collections.Generic.List`1[[Type, Library, ...]]" -> "Type".
std::string ElementTypeOf(std::string_view listName, std::string_view prefix) {
    // The caller has checked the prefix, the closing brackets and the least length, so the
    // subtraction cannot go below zero.
    std::string_view arg = listName.substr(prefix.size(), listName.size() - prefix.size() - 2);
    // Commas inside brackets belong to a nested generic type. In "A`1[[B, L1]], L2" the comma
    // after B is at depth 2 and is passed over; the next one, at depth 0, ends the name at
    // "A`1[[B, L1]]".
    int depth = 0;
    size_t end = 0;
    for (; end < arg.size(); ++end) {
        if (arg[end] == '[') ++depth;
        else if (arg[end] == ']') --depth;
        else if (arg[end] == ',' && depth == 0) break;
    }
    arg = arg.substr(0, end);
    while (!arg.empty() && arg.front() == ' ') arg.remove_prefix(1);
    while (!arg.empty() && arg.back() == ' ') arg.remove_suffix(1);
    return std::string(arg);
}

// For a stream that reads well but holds something other than a list of class records. Damaged is
// for broken streams, lists that contradict themselves and running out of memory.
NrbfListResult Other(std::string reason) {
    NrbfListResult r;
    r.status = NrbfListStatus::OtherObject;
    r.reason = std::move(reason);
    return r;
}

NrbfListResult Damaged(std::string reason) {
    NrbfListResult r;
    r.status = NrbfListStatus::Damaged;
    r.reason = std::move(reason);
    return r;
}

// Works only from the tables Parse has filled. The root is used without a test for null, which
// holds because Parse refuses a stream whose root is missing.
NrbfListResult Parser::InterpretList() const {
    constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
    const GraphObject* root = Find(rootId_);
    const auto* list = std::get_if<ClassObject>(root);
    if (!list) return Other(std::holds_alternative<StringObject>(*root) ? "the root is a text" : "the root is an array");
    const Layout& layout = layouts_[list->layout];
    if (!layout.name.starts_with(kListPrefix) || !layout.name.ends_with("]]") ||
        layout.name.size() < kListPrefix.size() + 2)
        return Other("the root is not a list");

    const NrbfValue* items = nullptr;
    const NrbfValue* size = nullptr;
    const NrbfValue* version = nullptr;
    // Members are found by name, so their order in the stream does not matter. If a name occurs
    // twice, the later one counts.
    for (size_t i = 0; i < layout.memberNames.size(); ++i) {
        const std::string& n = layout.memberNames[i];
        if (n == "_items") items = &list->values[i];
        else if (n == "_size") size = &list->values[i];
        else if (n == "_version") version = &list->values[i];
    }
    if (!items || !size || !version) return Damaged("the list lacks _items, _size or _version");
    if (!size->AsInt32() || !version->AsInt32()) return Damaged("the list's _size or _version is not an Int32");
    const int32_t count = *size->AsInt32();
    if (count < 0) return Damaged("negative list size");

    NrbfListResult result;
    result.status = NrbfListStatus::List;
    result.elementTypeName = ElementTypeOf(layout.name, kListPrefix);
    // A list may lack its element array only when it is empty.
    if (items->IsNull()) {
        if (count != 0) return Damaged("a list of " + std::to_string(count) + " without an element array");
        return result;
    }
    const auto* array = items->Kind() == NrbfValueKind::Object ? std::get_if<ArrayObject>(Find(items->ObjectId())) : nullptr;
    if (!array) return Damaged("the list's _items is not an array");
    if (array->rank != 1 || !array->zeroBased) return Damaged("the list's _items is not a one-dimensional array");
    if (array->element.binaryType == NrbfBinaryType::Primitive) return Other("a list of primitives");
    // The array may be longer than the list, the rest being spare room, but never shorter.
    if (count > array->length) return Damaged("list size beyond its array");

    // Shared texts and layouts are copied into every entry that uses them; a
    // file made of many references to one large text must not turn a few
    // kilobytes into gigabytes.
    size_t budget = 4 * inputSize_ + 65536;
    // Takes the bytes off before a copy is made and leaves the budget as it was when they do not
    // fit. For an input of 1000 bytes the budget starts at 4 * 1000 + 65536 = 69536.
    auto spend = [&budget](size_t bytes) {
        if (bytes > budget) return false;
        budget -= bytes;
        return true;
    };
    int32_t present = 0;
    for (const auto& [index, value] : array->items) {
        // items is in ascending order, so this element and those after it lie in the spare room
        // beyond the list's size.
        if (index >= count) break;
        ++present;
        // Several indexes may refer to the same object; each gets a copy of its own and pays for
        // it from the budget.
        const auto* entry = value.Kind() == NrbfValueKind::Object ? std::get_if<ClassObject>(Find(value.ObjectId())) : nullptr;
        if (!entry) return Other("element " + std::to_string(index) + " is not a class record");
        const Layout& entryLayout = layouts_[entry->layout];
        NrbfClassRecord record;
        // A type name of 20 characters costs 84 with the fixed 64, so even entries without members
        // use up the budget.
        if (!spend(entryLayout.name.size() + 64)) return Damaged("the list expands far beyond the file's size");
        record.typeName = entryLayout.name;
        record.members.reserve(entry->values.size());
        for (size_t m = 0; m < entry->values.size(); ++m) {
            const NrbfValue& v = entry->values[m];
            // Texts are put in place of their ids, so the caller needs no object table to read
            // them. Values that lead to other kinds of object are passed on as they are.
            const auto* text = v.Kind() == NrbfValueKind::Object ? std::get_if<StringObject>(Find(v.ObjectId())) : nullptr;
            if (!spend(entryLayout.memberNames[m].size() + (text ? text->text.size() : 0) + 32))
                return Damaged("the list expands far beyond the file's size");
            record.members.push_back({entryLayout.memberNames[m], text ? NrbfValue::String(text->text) : v});
        }
        result.elements.push_back(std::move(record));
    }
    // Nulls were not stored, so they are what is missing from the count: a size of 3 with items at
    // 0 and 2 gives two present and one null.
    result.nullElements = count - present;
    return result;
}

} // namespace

// The first member of that name is returned, or null when there is none. The pointer leads into
// members and is lost when that vector changes.
const NrbfValue* NrbfClassRecord::Find(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m.value;
    return nullptr;
}

// Parses and interprets in one call. The parser and its tables are gone on return, so names and
// texts in the result are copies.
NrbfListResult NrbfReader::ReadList(std::span<const uint8_t> bytes) {
    try {
        Parser parser(bytes);
        parser.Parse();
        return parser.InterpretList();
    } catch (const ParseError& e) {
        return Damaged(e.reason);
    } catch (const std::bad_alloc&) {
        return Damaged("out of memory");
    } catch (const std::length_error&) {
        // A container asked to grow beyond its greatest possible size throws length_error instead
        // of bad_alloc; both are reported alike.
        return Damaged("out of memory");
    }
}

} // namespace services
