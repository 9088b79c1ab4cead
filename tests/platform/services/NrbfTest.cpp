/*
 * Compares NrbfWriter's output with hand-laid bytes, sends lists through writer and reader and
 * back, and feeds the reader streams built with ByteBuilder in forms the writer does not produce.
 * Many tests are tables of named cases run by one loop, with the case name printed on failure. A
 * read ends in one of three states: List, OtherObject for a well-formed stream holding something
 * else, or Damaged, and the last two must come with a reason and no elements. The fixtures share
 * one Sample layout, so RowsOf can turn their results into rows that compare directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/NrbfReader.hpp"
#include "platform/services/NrbfWriter.hpp"
#include "tests/platform/services/NrbfFixtures.hpp"

using namespace services;
using nrbf_fixtures::ByteBuilder;
using nrbf_fixtures::SampleDef;
using nrbf_fixtures::SampleRow;

namespace {

using Rows = std::vector<std::vector<NrbfValue>>;

// The rows a list result holds, in the member order of `def` (absent members read as null).
Rows RowsOf(const NrbfListResult& result, const NrbfClassDef& def) {
    // Members are looked up by name, so a stream may declare them in another order, as
    // InlineEntriesList does for the list's own fields. Members an element has beyond those in
    // `def` do not show up in the comparison.
    Rows rows;
    for (const auto& e : result.elements) {
        std::vector<NrbfValue> row;
        for (const auto& m : def.members) {
            const NrbfValue* v = e.Find(m.name);
            row.push_back(v ? *v : NrbfValue());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Describe(const NrbfListResult& r) {
    return "status " + std::to_string(static_cast<int>(r.status)) + " reason '" + r.reason + "'";
}

// Header(1), the records, MessageEnd.
std::vector<uint8_t> Stream(const std::function<void(ByteBuilder&)>& records, int32_t root = 1) {
    // With the default root the records must declare object 1 themselves; the missing-root case
    // passes another id on purpose.
    ByteBuilder b;
    b.Header(root);
    records(b);
    b.End();
    return b.bytes;
}

} // namespace

TEST(NrbfWriter, LaysDownTheListGraphByteForByte) {
    // One primitive and one text member, because the two differ both in the type table of the
    // class record and in how their values are stored.
    const NrbfClassDef def{"Pair", "Lib", {{"on", NrbfPrimitiveType::Boolean}, {"tag", NrbfPrimitiveType::String}}};
    // Both rows carry the same text, so the second one has to come out as a reference to the first
    // one's text object and not as a second copy.
    const Rows rows{{NrbfValue::Boolean(true), NrbfValue::String("a")},
                    {NrbfValue::Boolean(false), NrbfValue::String("a")}};
    // Capacity 3 for two rows leaves one spare slot, and 9 is the value for the list's _version
    // field.
    const NrbfWriteResult written = NrbfWriter::WriteList(def, rows, 3, 9);
    ASSERT_TRUE(written.Ok()) << written.error;

    ByteBuilder expected;
    // After the record type come the root id, the header id -1, major version 1 and minor version
    // 0.
    expected.U8(0).I32(1).I32(-1).I32(1).I32(0);                         // header, root 1
    expected.U8(12).I32(2).Str("Lib");                                    // library 2
    expected.U8(4).I32(1).Str("System.Collections.Generic.List`1[[Pair, Lib]]").I32(3);
    expected.Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0);
    expected.Str("Pair[]").I32(2).U8(8).U8(8);                             // Class Pair[] in library 2, Int32, Int32
    expected.U8(9).I32(3).I32(2).I32(9);                                  // _items -> 3, _size 2, _version 9
    expected.U8(7).I32(3).U8(0).I32(1).I32(3).U8(4).Str("Pair").I32(2);   // single array of 3 Pair
    // The entries take ids 4 and 5 right after array 3, before any text is numbered, which is why
    // the text below becomes object 6.
    expected.U8(9).I32(4).U8(9).I32(5).U8(10);                            // two entries, one spare slot
    // The two type bytes say primitive (0) and string (1). Only the primitive has extra type
    // information, the single 1 for Boolean, and the closing 2 is the library id.
    expected.U8(5).I32(4).Str("Pair").I32(2).Str("on").Str("tag").U8(0).U8(1).U8(1).I32(2);
    expected.U8(1).U8(6).I32(6).Str("a");                                 // true, "a" as object 6
    expected.U8(1).I32(5).I32(4);                                         // second entry reuses layout 4
    expected.U8(0).U8(9).I32(6);                                          // false, the shared "a"
    expected.U8(11);
    EXPECT_EQ(written.bytes, expected.bytes);
}

TEST(NrbfWriter, LengthPrefixUsesSevenBitGroups) {
    // Each byte holds seven bits of the length, lowest group first, with the top bit set while
    // more follow. 200 is 1 * 128 + 72, so the first byte is 72 + 128 = 0xC8 and the second is 1.
    // 127 is the last length that fits one byte, and 16384 = 128 * 128 is the first that needs
    // three.
    const struct {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
    for (const auto& c : cases) {
        NrbfWriter w;
        w.LengthPrefixedString(std::string(c.length, 'x'));
        // Asserted because the slice below reads as many bytes as the expected prefix has and
        // would run past a shorter buffer.
        ASSERT_EQ(w.Bytes().size(), c.prefix.size() + c.length);
        EXPECT_EQ(std::vector<uint8_t>(w.Bytes().begin(), w.Bytes().begin() + c.prefix.size()), c.prefix)
            << "length " << c.length;
    }
}

TEST(NrbfWriter, NullRunsTakeTheShortestForm) {
    // No nulls write nothing and a single one is the bare record 10. Record 13 has a one-byte
    // count and so ends at 255; from 256 on record 14 is needed, whose count takes four bytes with
    // the lowest first: 0, 1, 0, 0.
    const struct {
        int32_t count;
        std::vector<uint8_t> bytes;
    } cases[] = {{0, {}}, {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}};
    for (const auto& c : cases) {
        NrbfWriter w;
        w.NullRun(c.count);
        EXPECT_EQ(w.Bytes(), c.bytes) << "count " << c.count;
    }
}

TEST(NrbfWriter, RefusesRowsThatDoNotFitTheLayout) {
    // The layout wants Boolean, Int32, String, UInt32, String. The two rows with a wrong type
    // still have five values, so the count check lets them through and the type check has to catch
    // them. Their empty values stand for null texts, which the layout allows.
    const struct {
        const char* name;
        Rows rows;
        int32_t capacity;
        // Part of the expected error text, so that a case cannot pass by being refused for some
        // other reason.
        const char* fragment;
    } cases[] = {
        {"short row", {{NrbfValue::Boolean(true)}}, 1, "has 1 values"},
        {"wrong primitive", {{NrbfValue::Int32(1), NrbfValue::Int32(1), NrbfValue(), NrbfValue::UInt32(1), NrbfValue()}},
         1, "member flag"},
        {"number for text", {{NrbfValue::Boolean(true), NrbfValue::Int32(1), NrbfValue::Int32(3), NrbfValue::UInt32(1), NrbfValue()}},
         1, "member name"},
        {"capacity below count", {SampleRow(true, 1, "a", 1, "b"), SampleRow(true, 1, "a", 1, "b")}, 1, "capacity"},
    };
    for (const auto& c : cases) {
        const NrbfWriteResult r = NrbfWriter::WriteList(SampleDef(), c.rows, c.capacity);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.name << ": " << r.error;
        // A refused list must not leave a half-written stream that a caller could store by
        // mistake.
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
}

TEST(NrbfRoundTrip, ReadsBackWhatTheWriterWrote) {
    // 5000 = 39 * 128 + 8, so this text also takes the two-byte length prefix through the reader.
    const std::string longText(5000, 'r');
    // The values sit at the edges: -5 and 4294967295 would change if signed and unsigned were
    // mixed up, and the non-ASCII text has more bytes than characters, which breaks a length
    // counted in characters. Capacity 1000 for one row leaves 999 spare slots, more than the
    // one-byte null run can hold.
    const struct {
        const char* name;
        Rows rows;
        int32_t capacity;
    } cases[] = {
        {"empty", {}, 0},
        {"empty with capacity", {}, 4},
        {"one entry", {SampleRow(true, 7, "one", 99, "IDR")}, 1},
        {"several sharing the layout and texts",
         {SampleRow(true, 1, "a", 1, "IDR"), SampleRow(false, -5, "b", 4294967295u, "IDR"), SampleRow(true, 0, "a", 0, "")},
         8},
        {"spare capacity over 255", {SampleRow(false, 3, "c", 3, "d")}, 1000},
        {"null and long texts", {{NrbfValue::Boolean(true), NrbfValue::Int32(2), NrbfValue(), NrbfValue::UInt32(2),
                                  NrbfValue::String(longText)}}, 1},
        {"non-ASCII text", {SampleRow(true, 2, "Terjadi kesalahan \xE2\x80\x94 \xF0\x9F\x8E\xAE", 2, "Rp")}, 2},
    };
    for (const auto& c : cases) {
        const NrbfWriteResult written = NrbfWriter::WriteList(SampleDef(), c.rows, c.capacity);
        ASSERT_TRUE(written.Ok()) << c.name << ": " << written.error;
        const NrbfListResult read = NrbfReader::ReadList(written.bytes);
        ASSERT_EQ(read.status, NrbfListStatus::List) << c.name << ": " << Describe(read);
        EXPECT_EQ(read.elementTypeName, "Sample") << c.name;
        // Spare slots beyond _size are also stored as nulls, but they are capacity and must not be
        // counted as null elements.
        EXPECT_EQ(read.nullElements, 0) << c.name;
        EXPECT_EQ(RowsOf(read, SampleDef()), c.rows) << c.name;
        for (const auto& e : read.elements) EXPECT_EQ(e.typeName, "Sample") << c.name;
    }
}

TEST(NrbfRoundTrip, KeepsEveryFixedSizePrimitive) {
    const NrbfClassDef def{"Wide", "Lib",
                           {{"i64", NrbfPrimitiveType::Int64},
                            {"d", NrbfPrimitiveType::Double},
                            {"when", NrbfPrimitiveType::DateTime},
                            {"u32", NrbfPrimitiveType::UInt32}}};
    // A leap day close to midnight with milliseconds, so an error in the calendar arithmetic or a
    // lost fraction would change the value.
    const engine::DateTime when(2024, 2, 29, 23, 59, 58, 125, engine::DateTimeKind::Local);
    // The 64-bit number lies far outside the 32-bit range, and 4000000000 lies above the largest
    // signed 32-bit value.
    const Rows rows{{NrbfValue::Int64(-9000000000000LL), NrbfValue::Double(-0.1), NrbfValue::DateTime(when),
                     NrbfValue::UInt32(4000000000u)}};
    const NrbfWriteResult written = NrbfWriter::WriteList(def, rows, 1);
    ASSERT_TRUE(written.Ok()) << written.error;
    const NrbfListResult read = NrbfReader::ReadList(written.bytes);
    ASSERT_EQ(read.status, NrbfListStatus::List) << Describe(read);
    ASSERT_EQ(read.elements.size(), 1u);
    const auto& e = read.elements[0];
    EXPECT_EQ(e.Find("i64")->AsInt64(), -9000000000000LL);
    // Exact comparison is right here: the eight bytes of the double are stored and read back
    // without any arithmetic on them.
    EXPECT_EQ(e.Find("d")->AsDouble(), -0.1);
    // Asserted first because the next lines dereference the result.
    ASSERT_TRUE(e.Find("when")->AsDateTime());
    EXPECT_EQ(*e.Find("when")->AsDateTime(), when);
    // The kind is checked on its own, so the test holds whatever the equality of two dates takes
    // into account.
    EXPECT_EQ(e.Find("when")->AsDateTime()->Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(e.Find("u32")->AsUInt32(), 4000000000u);
    // Ticks are 100 ns since year 1, kind in the top two bits.
    EXPECT_EQ(NrbfValue::DateTime(engine::DateTime(1, 1, 1, 0, 0, 1, 0, engine::DateTimeKind::Utc)).Bits(),
              (uint64_t{1} << 62) | 10000000u);
}

TEST(NrbfReader, AcceptsTheFormsOtherWritersProduce) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Rows rows;
        // Null slots within the first _size elements. They are counted here and get no row, so a
        // list of size 2 with one null has one row.
        int32_t nullElements;
    } cases[] = {
        {".NET layout, shared texts, null run, other library", nrbf_fixtures::DotNetStyleList(),
         {SampleRow(true, 10, "alpha", 100, "IDR"), SampleRow(false, -2, "beta", 4000000000u, "IDR"),
          {NrbfValue::Boolean(true), NrbfValue::Int32(0), NrbfValue::String("alpha"), NrbfValue::UInt32(0), NrbfValue()}},
         0},
        {"inline entries, texts declared last, long null run", nrbf_fixtures::InlineEntriesList(),
         {SampleRow(false, 1, "x", 1, "y"), SampleRow(true, 2, "y", 2, "x")}, 0},
        {"untyped members", nrbf_fixtures::UntypedMembersList(),
         {{NrbfValue::Boolean(true), NrbfValue::Int32(42), NrbfValue::String("untyped"), NrbfValue::UInt32(9), NrbfValue()}},
         0},
        {"empty .NET list", nrbf_fixtures::EmptyDotNetList(), {}, 0},
        {"null element inside the list",
         Stream([](ByteBuilder& b) {
             b.Library(2, "L").ListRecord(1, nrbf_fixtures::SampleListName("L"), "Sample", 2).Ref(3).I32(2).I32(0);
             // The null comes before the entry, so the reader has to carry on past it to find the
             // one row. The entry itself is declared only after the array that refers to it.
             b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(4).Str("Sample").I32(2).Null().Ref(4);
             b.SampleClass(4, 2).U8(0).I32(1).Text(5, "n").U32(1).Text(6, "o");
         }),
         {SampleRow(false, 1, "n", 1, "o")}, 1},
        {"list without an element array", Stream([](ByteBuilder& b) {
             // A null _items is accepted only together with size 0; the table of damaged streams
             // has the same list with size 1.
             b.Library(2, "L").ListRecord(1, nrbf_fixtures::SampleListName("L"), "Sample", 2).Null().I32(0).I32(0);
         }),
         {}, 0},
    };
    for (const auto& c : cases) {
        const NrbfListResult read = NrbfReader::ReadList(c.bytes);
        ASSERT_EQ(read.status, NrbfListStatus::List) << c.name << ": " << Describe(read);
        // This holds for the list without an element array too, so the name has to be available
        // from the list record alone.
        EXPECT_EQ(read.elementTypeName, "Sample") << c.name;
        EXPECT_EQ(RowsOf(read, SampleDef()), c.rows) << c.name;
        EXPECT_EQ(read.nullElements, c.nullElements) << c.name;
    }
}

TEST(NrbfReader, TellsOtherKindsOfObjectApart) {
    // These streams are well-formed, so calling them Damaged would be wrong as well: the root
    // simply is not a list of class entries.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"a text", Stream([](ByteBuilder& b) { b.Text(1, "hello"); })},
        {"another class", Stream([](ByteBuilder& b) {
             // One member of type primitive (0), Int32 (8), in library 2, followed by its value 3.
             b.Library(2, "L").U8(5).I32(1).Str("Settings").I32(1).Str("volume").U8(0).U8(8).I32(2).I32(3);
         })},
        {"an array", Stream([](ByteBuilder& b) { b.U8(15).I32(1).I32(2).U8(8).I32(1).I32(2); })},
        {"a list of numbers", Stream([](ByteBuilder& b) {
             b.U8(4).I32(1).Str("System.Collections.Generic.List`1[[System.Int32, mscorlib]]").I32(3);
             // Type 7 declares _items as an array of primitives, with Int32 as its element type.
             // The array below has four slots of which _size uses one, so the list itself is in
             // order.
             b.Str("_items").Str("_size").Str("_version").U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
             b.Ref(2).I32(1).I32(1).U8(15).I32(2).I32(4).U8(8).I32(5).I32(0).I32(0).I32(0);
         })},
        {"a list of texts", Stream([](ByteBuilder& b) {
             b.U8(4).I32(1).Str("System.Collections.Generic.List`1[[System.String, mscorlib]]").I32(3);
             // Type 6 declares _items as an array of strings, and record 17 is the matching array
             // of one text.
             b.Str("_items").Str("_size").Str("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
             b.Ref(2).I32(1).I32(1).U8(17).I32(2).I32(1).Text(3, "t");
         })},
    };
    for (const auto& c : cases) {
        const NrbfListResult read = NrbfReader::ReadList(c.bytes);
        EXPECT_EQ(read.status, NrbfListStatus::OtherObject) << c.name << ": " << Describe(read);
        // The reason is filled in here too, not just for damaged streams.
        EXPECT_FALSE(read.reason.empty()) << c.name;
        EXPECT_TRUE(read.elements.empty()) << c.name;
    }
}

TEST(NrbfReader, RefusesEveryTruncation) {
    for (const auto& seed : nrbf_fixtures::SeedStreams()) {
        // Each seed must first read as a whole; otherwise a Damaged prefix would prove nothing
        // about the cut.
        ASSERT_EQ(NrbfReader::ReadList(seed).status, NrbfListStatus::List);
        // Starts with the empty prefix and stops one byte short of the full stream. That last
        // prefix lacks only the closing MessageEnd and must still be refused, although all the
        // rows are there.
        for (size_t n = 0; n < seed.size(); ++n) {
            const std::vector<uint8_t> prefix(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(n));
            const NrbfListResult read = NrbfReader::ReadList(prefix);
            // Asserted, so the first bad prefix ends the test instead of reporting every longer
            // one as well.
            ASSERT_EQ(read.status, NrbfListStatus::Damaged) << "prefix " << n << " of " << seed.size();
            ASSERT_FALSE(read.reason.empty());
        }
    }
}

TEST(NrbfReader, RefusesDamagedAndHostileStreams) {
    // Builds a list whose _items refers to object 3. The `items` callback has to declare that
    // object, and leaving it out gives the missing-object case.
    auto list = [](const std::function<void(ByteBuilder&)>& items, int32_t size) {
        return Stream([&](ByteBuilder& b) {
            b.Library(2, "L").ListRecord(1, nrbf_fixtures::SampleListName("L"), "Sample", 2).Ref(3).I32(size).I32(0);
            items(b);
        });
    };
    std::vector<uint8_t> deep;
    {
        ByteBuilder b;
        b.Header(1);
        // Each array has one slot, filled by the next array, so the records nest 100 levels deep.
        // Apart from the depth nothing is wrong with them; the reader has to stop by its own limit
        // before its recursion uses up the stack.
        for (int i = 1; i <= 100; ++i) b.U8(16).I32(i).I32(1);
        b.Null().End();
        deep = b.bytes;
    }
    std::vector<uint8_t> trailing = nrbf_fixtures::DotNetStyleList();
    trailing.push_back(0);
    std::vector<uint8_t> badVersion = nrbf_fixtures::DotNetStyleList();
    // Offset 9 is the lowest byte of the major version: one byte of record type, then four each
    // for root id and header id.
    badVersion[9] = 2;

    // Each stream is meant to break one rule. The length bytes FF FF FF FF 07 decode to
    // 0x7FFFFFFF, valid but far past the end, while 80 80 80 80 10 would be 16 * 2^28 = 2^32,
    // which no longer fits 32 bits. The 65536 by 65536 array also has 2^32 elements, so its size
    // must not be multiplied in 32 bits.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        // Looked for in `reason`, so changing a message in the reader means changing it here as
        // well.
        const char* fragment;
    } cases[] = {
        {"empty file", {}, "truncated"},
        {"no header", {11}, "no header"},
        {"other format version", badVersion, "version"},
        {"bytes after the end", trailing, "after the end"},
        {"text length past the end", Stream([](ByteBuilder& b) { b.U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}); }),
         "past the end"},
        {"overlong length", Stream([](ByteBuilder& b) { b.U8(6).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x10}); }), "bad length"},
        {"member count past the end", Stream([](ByteBuilder& b) { b.U8(4).I32(1).Str("X").I32(0x7FFFFFFF).Str("a"); }),
         "member count"},
        {"negative member count", Stream([](ByteBuilder& b) { b.U8(4).I32(1).Str("X").I32(-1); }), "member count"},
        {"object array longer than the file", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(0x7FFFFFFF); }),
         "message ends inside"},
        {"primitive array longer than the file", Stream([](ByteBuilder& b) { b.U8(15).I32(1).I32(1000000).U8(8).I32(1); }),
         "past the end"},
        {"negative array length", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(-1); }), "negative array length"},
        {"array too large", Stream([](ByteBuilder& b) { b.U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).U8(2); }),
         "too large"},
        {"array rank 0", Stream([](ByteBuilder& b) { b.U8(7).I32(1).U8(0).I32(0).U8(2); }), "rank"},
        {"null run past the array", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(2).Nulls256(3); }), "null run past"},
        {"huge null run", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(2).NullsMany(0x7FFFFFFF); }), "null run past"},
        {"empty null run", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(2).Nulls256(0).Nulls256(2); }), "null run of 0"},
        {"null run as a member", Stream([](ByteBuilder& b) {
             // A run of nulls fills several slots of an array, but a member takes exactly one
             // value.
             b.U8(4).I32(1).Str("X").I32(1).Str("m").U8(2).Nulls256(2);
         }),
         "outside an array"},
        {"reference to a missing object", list([](ByteBuilder&) {}, 0), "missing object 3"},
        {"reference to id 0", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(1).Ref(0); }), "object id 0"},
        {"object declared twice", Stream([](ByteBuilder& b) { b.U8(16).I32(1).I32(1).Text(1, "a"); }), "declared twice"},
        {"layout used before it is declared", Stream([](ByteBuilder& b) { b.U8(1).I32(1).I32(7); }), "not declared before"},
        {"undeclared library", Stream([](ByteBuilder& b) { b.SampleClass(1, 9).U8(0).I32(0).Null().U32(0).Null(); }),
         "undeclared library 9"},
        {"objects nested too deeply", deep, "nested too deeply"},
        {"invalid UTF-8", Stream([](ByteBuilder& b) { b.U8(6).I32(1).Raw({2, 0xC3, 0x28}); }), "UTF-8"},
        {"boolean other than 0 or 1", Stream([](ByteBuilder& b) {
             // The library is declared so that the flag byte 2 is the only thing wrong.
             b.Library(2, "L").SampleClass(1, 2).U8(2).I32(0).Null().U32(0).Null();
         }),
         "bad boolean"},
        {"date out of range", Stream([](ByteBuilder& b) {
             // Read lowest byte first this is 0x3FFFFFFFFFFFFFFF: kind 0 and all 62 tick bits set,
             // which lies well past the year 9999.
             b.U8(4).I32(1).Str("X").I32(1).Str("d").U8(0).U8(13).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F});
         }),
         "date out of range"},
        {"Null as a member primitive", Stream([](ByteBuilder& b) { b.U8(4).I32(1).Str("X").I32(1).Str("m").U8(0).U8(17); }),
         "bad primitive type 17"},
        {"unknown member type", Stream([](ByteBuilder& b) { b.U8(4).I32(1).Str("X").I32(1).Str("m").U8(8); }),
         "bad member type"},
        {"a class where a text is declared", Stream([](ByteBuilder& b) {
             // The member is declared as a string (1), but a class record follows as its value.
             b.U8(4).I32(1).Str("X").I32(1).Str("m").U8(1).U8(4).I32(2).Str("Y").I32(0);
         }),
         "does not fit"},
        {"a second header", Stream([](ByteBuilder& b) { b.Header(1); }), "second header"},
        {"unknown record type", Stream([](ByteBuilder& b) { b.U8(21); }), "unknown record type 21"},
        {"a null outside any object", Stream([](ByteBuilder& b) { b.Null(); }), "outside any object"},
        {"missing root", Stream([](ByteBuilder& b) { b.Text(1, "a"); }, 5), "root object 5"},
        {"list size beyond its array", list([](ByteBuilder& b) { b.U8(16).I32(3).I32(1).Null(); }, 2), "beyond its array"},
        {"negative list size", list([](ByteBuilder& b) { b.U8(16).I32(3).I32(1).Null(); }, -1), "negative list size"},
        {"_items is a text", list([](ByteBuilder& b) { b.Text(3, "a"); }, 0), "not an array"},
        {"count without an element array", Stream([](ByteBuilder& b) {
             b.Library(2, "L").ListRecord(1, nrbf_fixtures::SampleListName("L"), "Sample", 2).Null().I32(1).I32(0);
         }),
         "without an element array"},
    };
    for (const auto& c : cases) {
        const NrbfListResult read = NrbfReader::ReadList(c.bytes);
        EXPECT_EQ(read.status, NrbfListStatus::Damaged) << c.name << ": " << Describe(read);
        EXPECT_NE(read.reason.find(c.fragment), std::string::npos) << c.name << ": " << read.reason;
        // No partial rows may come back, even where the entries were readable, as in the stream
        // with one byte after its end.
        EXPECT_TRUE(read.elements.empty()) << c.name;
    }
}

namespace {

// Many small entries that all point at one large shared text: read naively,
// a few hundred kilobytes would grow into gigabytes.
TEST(NrbfReader, RefusesAListThatExpandsFarBeyondItsFile) {
    using nrbf_fixtures::SampleListName;
    // Given its own copy of the text in each entry, the list would hold 20000 * 50000 =
    // 1,000,000,000 characters.
    const int entries = 20000;
    ByteBuilder b;
    b.Header(1).Library(2, "L");
    b.ListRecord(1, SampleListName("L"), "Sample", 2).Ref(3).I32(entries).I32(0);
    b.U8(7).I32(3).U8(0).I32(1).I32(entries).U8(4).Str("Sample").I32(2);
    // The array points ahead to entries 10 to 20009. The ids start at 10 to stay clear of the list
    // (1), the library (2), the array (3) and the text (5).
    for (int i = 0; i < entries; ++i) b.Ref(10 + i);
    b.Text(5, std::string(50000, 'x'));
    b.SampleClass(10, 2).U8(0).I32(1).Ref(5).U32(1).Null();
    for (int i = 1; i < entries; ++i) {
        // Reusing the layout of entry 10 keeps each further entry at 24 bytes, while its name
        // refers to a text of 50000.
        b.U8(1).I32(10 + i).I32(10);
        b.U8(0).I32(1).Ref(5).U32(1).Null();
    }
    b.End();
    const NrbfListResult result = NrbfReader::ReadList(b.bytes);
    EXPECT_EQ(result.status, NrbfListStatus::Damaged) << Describe(result);
    // The stream breaks no format rule, so the reason has to name the growth and not some other
    // damage.
    EXPECT_NE(result.reason.find("expands"), std::string::npos) << result.reason;
    EXPECT_TRUE(result.elements.empty());
}

} // namespace
