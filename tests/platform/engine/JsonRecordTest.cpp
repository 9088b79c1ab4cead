// The record rules at the edges: numbers that do not fit their member, and
// text nested deep enough to exhaust the stack.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/JsonRecord.hpp"

namespace {

// Each member has a different type, so one record covers plain, unsigned, 64-bit, floating,
// optional, list and dictionary members.
struct Counts {
    int code = 0;
    uint32_t amount = 0;
    int64_t total = 0;
    float ratio = 0;
    std::optional<int> bonus;
    std::vector<int> slots;
    OrderedDict<int> balances;
};
// The names listed here are the JSON keys of the texts below, and errors give them back with the
// type, as in Counts.code.
ZELTO_JSON_RECORD(Counts, code, amount, total, ratio, bonus, slots, balances)

std::string Nested(size_t depth, const std::string& inner = "1") {
    // Depth counts bracket pairs and the inner text adds no level: Nested(2) gives [[1]].
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonRecordTest, NumbersThatDoNotFitTheirMemberFailTheRecord) {
    struct Case { std::string text; const char* mentions; };
    // Many of these would turn into believable values under a plain cast. 4294967496 is 2^32 + 200
    // and would be cut to 200, 4294967296 would become 0 in an unsigned 32-bit member, and
    // 18446744073709551615 would become -1 in a signed 64-bit one. 2147483648 and -2147483649 lie
    // one step outside int, and 9.3e18 lies just above the 64-bit maximum of about 9.22e18. A
    // boolean is not a number, though C++ would convert it to 0 or 1.
    const Case cases[] = {
        {R"({"code":4294967496})", "Counts.code"},
        {R"({"code":2147483648})", "Counts.code"},
        {R"({"code":-2147483649})", "Counts.code"},
        {R"({"code":200.9})", "Counts.code"},
        {R"({"code":true})", "Counts.code"},
        {R"({"code":1e300})", "Counts.code"},
        {R"({"code":-1e300})", "Counts.code"},
        {R"({"amount":-1})", "Counts.amount"},
        {R"({"amount":4294967296})", "Counts.amount"},
        {R"({"amount":false})", "Counts.amount"},
        {R"({"total":9.3e18})", "Counts.total"},
        {R"({"total":18446744073709551615})", "Counts.total"},
        {R"({"ratio":1e300})", "Counts.ratio"},
        {R"({"ratio":true})", "Counts.ratio"},
        {R"({"bonus":0.5})", "Counts.bonus"},
        {R"({"slots":[1,2.5]})", "[1]"},
        {R"({"balances":{"TS":10,"AB":1e20}})", "[AB]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Counts record;
        // No text above gives code the value 7, so a partly written record would show up in the
        // last check.
        record.code = 7;
        std::string error;
        EXPECT_FALSE(jsonrecord::ParseRecord(c.text, record, &error));
        // Inside a container the error names the position or key: [1] is the second slot, 2.5, and
        // [AB] is the entry that overflows, while TS with 10 is fine.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(record.code, 7) << "the record keeps its value";
    }
}

TEST(JsonRecordTest, WholeNumbersInRangeReadWhateverTheirForm) {
    Counts record;
    std::string error;
    // 200.0 and 1e2 have a fraction or an exponent in their text but a whole value, so integer
    // members take them. amount, total and TS sit exactly on the ends of their ranges, which are
    // included.
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"code":200.0,"amount":4294967295,"total":-9223372036854775808,"ratio":1.5,"bonus":-3,
            "slots":[0,1e2,-4],"balances":{"TS":2147483647}})",
        record, &error))
        << error;
    EXPECT_EQ(record.code, 200);
    EXPECT_EQ(record.amount, 4294967295u);
    EXPECT_EQ(record.total, INT64_MIN);
    EXPECT_FLOAT_EQ(record.ratio, 1.5f);
    EXPECT_EQ(record.bonus, -3);
    EXPECT_EQ(record.slots, (std::vector<int>{0, 100, -4}));
    ASSERT_TRUE(record.balances.Find("TS"));
    EXPECT_EQ(*record.balances.Find("TS"), 2147483647);
}

TEST(JsonRecordTest, NestingDeeperThanTheLimitIsRefusedAsMalformedTextIs) {
    std::string error;
    // About 100 KB of nesting: enough to exhaust the stack of a recursive reader.
    const Json deep = jsonrecord::ParseJson(Nested(50000), &error);
    EXPECT_TRUE(deep.is_discarded());
    EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;

    // The limit itself is still allowed, and one level more is refused. The error argument may be
    // left out.
    EXPECT_FALSE(jsonrecord::ParseJson(Nested(jsonrecord::kMaxJsonDepth)).is_discarded());
    EXPECT_TRUE(jsonrecord::ParseJson(Nested(jsonrecord::kMaxJsonDepth + 1)).is_discarded());
    // This text is malformed on both counts, so it is refused whichever is noticed first.
    EXPECT_TRUE(jsonrecord::ParseJson(std::string(50000, '{')).is_discarded()) << "unclosed, and too deep";

    // Brackets inside texts are not nesting.
    const Json text = jsonrecord::ParseJson("[\"" + std::string(5000, '[') + "\\\"{\"]", &error);
    ASSERT_FALSE(text.is_discarded()) << error;
    // 5000 brackets, one escaped quote and one brace make 5002 characters.
    EXPECT_EQ(text[0].get<std::string>().size(), 5002u);

    // Cleared so that the exact comparison below sees just what the next call writes.
    error.clear();
    EXPECT_TRUE(jsonrecord::ParseJson("{\"a\":", &error).is_discarded());
    EXPECT_EQ(error, "invalid JSON");
}

TEST(JsonRecordTest, ADeepRecordFailsAndLeavesTheTarget) {
    Counts record;
    record.code = 5;
    std::string error;
    // code comes before the nested list in the text, so the 5 kept below shows that nothing is
    // stored ahead of a failure further on.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"code":1,"slots":)" + Nested(50000) + "}", record, &error));
    EXPECT_NE(error.find("invalid JSON"), std::string::npos) << error;
    EXPECT_EQ(record.code, 5);
}

} // namespace
