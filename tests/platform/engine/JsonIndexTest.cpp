/*
 * Checks that JSON objects and an ordered dictionary keep insertion order while lookups by key
 * stay right at small and large sizes. The same steps run for several sizes, since small
 * containers are scanned and large ones use an index that must follow each insert, replacement,
 * removal and copy. Keys are inserted in descending number, so an accidental sort would be
 * noticed. One test also puts a time limit on parsing a large object.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/OrderedDict.hpp"

namespace {

std::string Key(int i) { return "key_" + std::to_string(i); }

// Keys count down while values count up: for 3 the text is {"key_2":0,"key_1":1,"key_0":2}. Key k
// therefore holds count - 1 - k.
std::string ObjectText(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + Key(count - 1 - i) + "\":" + std::to_string(i);
    return text + "}";
}

// Small objects scan, large ones use the index: both sides of the threshold.
class JsonIndexSizes : public testing::TestWithParam<int> {};

TEST_P(JsonIndexSizes, KeyOrderLookupsAndDuplicatesBehaveAsBefore) {
    const int n = GetParam();
    Json j = Json::parse(ObjectText(n));
    ASSERT_EQ(j.size(), static_cast<size_t>(n));
    int i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) EXPECT_EQ(it.key(), Key(n - 1 - i)) << "read order kept";
    for (int k = 0; k < n; ++k) {
        ASSERT_TRUE(j.contains(Key(k)));
        EXPECT_EQ(j[Key(k)].get<int>(), n - 1 - k);
    }
    EXPECT_FALSE(j.contains("missing"));
    EXPECT_EQ(j.find("missing"), j.end());

    // A duplicate key in the text: the last value, at the first position.
    std::string text = ObjectText(n);
    // Replaces the closing brace with a comma, so the first key can be added a second time at the
    // end of the text.
    text.back() = ',';
    text += "\"" + Key(n - 1) + "\":-1}";
    Json dup = Json::parse(text);
    EXPECT_EQ(dup.size(), static_cast<size_t>(n));
    EXPECT_EQ(dup.begin().key(), Key(n - 1));
    EXPECT_EQ(dup.begin().value().get<int>(), -1);

    // Building: emplace keeps the first value; [] appends new keys at the end.
    Json built = Json::object();
    for (int k = 0; k < n; ++k) built[Key(k)] = k;
    EXPECT_FALSE(built.emplace(Key(0), 99).second);
    EXPECT_EQ(built[Key(0)].get<int>(), 0);
    built["last"] = true;
    EXPECT_EQ((--built.end()).key(), "last");

    // Erasing keeps every other lookup right; a copy has its own index.
    built.erase(Key(n / 2));
    EXPECT_FALSE(built.contains(Key(n / 2)));
    // The copy is read through its own lookups and then compared both as text and as a value. With
    // n = 1 the only numbered key is gone and the loop checks nothing.
    Json copy = built;
    for (int k = 0; k < n; ++k)
        if (k != n / 2) {
            EXPECT_EQ(copy.at(Key(k)).get<int>(), k) << k;
        }
    EXPECT_EQ(copy.dump(), built.dump());
    EXPECT_EQ(copy, built);
}

// 15, 16 and 17 test neighbouring sizes, where an error of one at the switch would show; 1 and 300
// lie far to either side.
INSTANTIATE_TEST_SUITE_P(Sizes, JsonIndexSizes, testing::Values(1, 5, 15, 16, 17, 300));

TEST(JsonIndex, ALargeObjectIsNotQuadratic) {
    // Comparing each new key with all earlier ones would take about 800 million comparisons for
    // 40000 keys.
    const std::string text = ObjectText(40000);
    // A steady clock does not jump when the system time is changed. The limit is loose so that a
    // slow machine still passes.
    const auto start = std::chrono::steady_clock::now();
    Json j = Json::parse(text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(j.size(), 40000u);
    EXPECT_LT(seconds, 3.0) << "a scan per key would take far longer";
}

TEST(OrderedDictIndex, SetFindRemoveKeepOrderOnBothSidesOfTheThreshold) {
    for (int n : {3, 16, 200}) {
        SCOPED_TRACE(n);
        OrderedDict<int> d;
        // Inserted from n - 1 down to 0, so the highest key is first and key 0 is last.
        for (int k = n - 1; k >= 0; --k) d.Set(Key(k), k);
        d.Set(Key(n - 1), -1); // replaced in place
        EXPECT_EQ(d.at(0).first, Key(n - 1));
        EXPECT_EQ(*d.Find(Key(n - 1)), -1);
        EXPECT_TRUE(d.Remove(Key(0)));
        EXPECT_FALSE(d.ContainsKey(Key(0)));
        d["fresh"] = 5;
        EXPECT_EQ(d.at(d.size() - 1).first, "fresh");
        // Leaves out both ends: key 0 was removed and key n - 1 now holds -1.
        for (int k = 1; k < n - 1; ++k) EXPECT_EQ(*d.Find(Key(k)), k);
        OrderedDict<int> copy = d;
        EXPECT_EQ(copy, d);
        EXPECT_EQ(*copy.Find("fresh"), 5);
    }
}

} // namespace
