// The cost of turning a large title-data set into the client's records at
// sign-in, against a plain nlohmann::json::parse of the same JSON texts, at
// about 2 MB and at about 20 MB (whose end-date object has some 32,000 keys).
// The set is built here the way the backend delivers it: one JSON text per
// title-data key, with many events, prize-tier sets and game entries.
// Repetitions are interleaved at random, so that machine noise falls on every
// benchmark alike; the medians are compared (aim: records within 2x).
#include <cstdio>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "client/models/TitleDataJson.hpp"

namespace {

using TitleData = std::vector<std::pair<std::string, std::string>>;

// At scale 1; the large set multiplies them.
constexpr int kEvents = 3200;
// Fewer than the events, so several events share one set: at scale 1, ev_0, ev_1000, ev_2000 and
// ev_3000 all refer to prop_0.
constexpr int kPropertySets = 1000;
constexpr int kGames = 150;
// Gives 32,000 events, 10,000 prize-tier sets and 1,500 games; the other lists keep their size.
constexpr int kLargeScale = 10;

// Builds keys and the references to them alike, so that Id("game_", 7) in an event finds the entry
// stored under "game_7".
std::string Id(const char* prefix, int i) { return std::string(prefix) + std::to_string(i); }

// One game's entry with six difficulty levels and twenty tasks. Only names, ids and the
// orientation depend on g, so the entries are nearly equal in size and the cost grows evenly with
// the number of games.
Json GameEntry(int g) {
    Json levels = Json::array();
    for (int level = 0; level < 6; ++level)
        levels.push_back({{"spawnRate", 1.5 + level * 0.25}, {"speed", 2.0 + level}, {"chanceBonus", 10 + level},
                          {"chanceBomb", 5 + level}, {"maxObject", 4 + level}, {"gapMin", 0.4}, {"gapMax", 1.2},
                          {"scoreBase", 10 * (level + 1)}});
    Json tasks = Json::array();
    // The factor 100 keeps task ids unique across games as long as a game has at most 100 tasks:
    // game 3, task 5 becomes task_305.
    for (int t = 0; t < 20; ++t)
        tasks.push_back({{"taskId", Id("task_", g * 100 + t)}, {"taskName", "Kumpulkan skor sebanyak mungkin"},
                         {"rewardId", Id("rw_task_", t)},
                         {"questGoal", {{"questType", "COLLECT"}, {"itemID", "score"}, {"requireComplete", 100 * t}}}});
    return {{"sceneName", Id("scene_game_", g)},
            {"gameName", Id("Game ", g)},
            {"isPortraitScreen", g % 2 == 0},
            {"tutorialId", Id("tutorial_", g)},
            {"gameTask", {{"gameId", Id("game_", g)}, {"taskList", tasks}}},
            {"sampleGameAttribut",
             {{"baseGameAttribut",
               {{"timeGameDuration", 60}, {"jackpotRequire", 10}, {"jackpotTreshold", 5}, {"difficultTimerMin", 5.0},
                {"difficultTimerMax", 9.0}, {"multiplierScore", {1.5, 2.0, 2.5, 3.0}}, {"abilityDuration", 6.0}}},
              {"difficultLevelParam", levels}}}};
}

// Builds each value as Json and stores it as text. There are 16 fixed keys, then one per
// prize-tier set and one per game: 1,166 keys at scale 1 and 11,516 at scale 10. The key names
// must match those that ParseSignIn looks up.
TitleData BuildTitleData(int scale) {
    const int events = kEvents * scale, propertySets = kPropertySets * scale, games = kGames * scale;
    TitleData data;
    // The value is serialized here, so the benchmarks start from text and the building is no part
    // of what they time.
    auto add = [&](std::string key, const Json& value) { data.emplace_back(std::move(key), value.dump()); };

    Json config = {{"showComic", true}, {"loginEnterDelay", 0.5}, {"adsIntersitialThreshold", 3},
                   {"useFirebaseAuth", true}, {"friendsLimit", 50}, {"friendsChallengeLimit", 5},
                   {"abilityCount", 2}, {"allowEnterGame", true}, {"scriptVersion", 12}, {"versiKlien", "1.5.0"},
                   {"versiAddressableBundle", "v7"}, {"baseBundleURL", {"https://cdn1.example", "https://cdn2.example"}},
                   {"versiAssetBundle", 9},
                   {"defaultBannerToggle", {{"menu", true}, {"prematch", true}, {"endResult", true}}},
                   {"playStreamToggle", {{"generateToken", true}, {"registerMatch", true}}},
                   {"delayVariable", {{"delayChallengeLimit", 60}, {"delayGetFriendList", 30}}}};
    add("constantVariable", config);
    Json developers = Json::array();
    for (int i = 0; i < 50; ++i) developers.push_back(Id("DEV", i));
    add("developerId", developers);
    add("sdkConfiguration", {{"pushNotifVersion", 3}, {"initAdsOnLogin", true}, {"thumbnailAdScreenName", "menu"},
                             {"adjoeConfig", {{"isActive", true}, {"playtimeHash", "hash"}}}});
    Json urls = Json::object();
    for (const char* key : {"URL_GetLocation", "URL_SendingSurvey", "URL_UpdateNoHP", "URL_GetHistoryVoucher",
                            "URL_VoucherRedeem", "URL_VoucherRedeemV2", "URL_IAPHistory", "URL_LogAssetError",
                            "URL_PRIVACY", "URL_EULA", "URL_TNC", "URL_DOWNLOADPROFILE", "URL_UPLOADPROFILE"})
        urls[key] = std::string("https://api.example/") + key;
    add("urlDefinition", urls);

    Json ads = {{"adsPlacementIntersitial", Json::array()}, {"adsPlacementBanner", Json::array()},
                {"adsPlacementRewardedVideo", Json::array()}};
    // The three lists exist as empty arrays beforehand because the inner loop visits the keys
    // already in the object. Each placement is added to all three, with ids such as
    // adsPlacementBannerDaily.
    for (const char* placement : {"MainMenu", "PostGame", "SlotScene", "Daily", "IslandScene"})
        for (auto& [key, list] : ads.items()) list.push_back({{"placement", placement}, {"adsId", key + placement}});
    add("applovinPlacementId", ads);

    Json shop = {{"activatePlatinumTicket", true}, {"starterPackVersion", 2}};
    for (int i = 0; i < 40; ++i) {
        // The list is not created first: indexing a missing key inserts a null, and push_back
        // turns a null into an array. The later lists filled through an index rely on the same
        // behaviour.
        shop["listStore"].push_back({{"itemId", Id("bundle_", i)}, {"displayName", Id("Paket ", i)},
                                     {"itemType", "bundle"}, {"itemCategory", "ticket"}});
        shop["listVoucher"].push_back(Id("voucher_", i));
        shop["referalContent"].push_back({{"RECount", i}, {"referalItemID", Id("ref_", i)}, {"referalName", "Teman"}});
    }
    add("shop", shop);

    Json lottery = Json::array();
    // Start times advance by the same amount as the duration, so each entry begins where the
    // previous one ends. The LL suffix is needed: from i = 25 the product exceeds a 32-bit int.
    for (int i = 0; i < 200; ++i)
        lottery.push_back({{"timestamp", 1700000000000LL + i * 86400000LL}, {"lotto", {i % 10, 3, 7, 1}},
                           {"duration", 86400000}});
    add("lotteryServerDetails", lottery);
    add("lotteryConfig", {{"holdLimit", 10}, {"rollCost", 2}, {"rewardPrefix", "lottery_prize_"}});
    add("rouletteData", {{"rouletteVersion", 3}, {"timestampVersion", 1700003600},
                         {"basicRoulette", {{"spinQuota", 5}, {"spinCost", 0}}},
                         {"premiumRoulette", {{"spinQuota", 2}, {"spinCost", 150}}}});

    Json slot = {{"spinDelay", 1.5}, {"spinCost", 1}, {"maxSlotEXP", 100}, {"TSRechargeSecond", 600}};
    // The three remainders repeat together after 105 entries, so entry 105 has the same code as
    // entry 0, under another rewardID.
    for (int i = 0; i < 120; ++i)
        slot["rewardSlotContent"].push_back({{"rewardID", Id("slot_", i)}, {"itemSlotCode", {i % 7, i % 5, i % 3}}});
    add("slotMachineGameData", slot);

    Json island = {{"islandChestRedeemInterval", 3600000}, {"buildingUpgradeCost", 5}, {"maxShieldLimit", 3}};
    // Indexing by id makes islandMetadata an object keyed by island, not an array. Ids count from
    // 0 and names from 1: island0 is "Pulau 1" and costs 0.
    for (int i = 0; i < 30; ++i)
        island["islandMetadata"][Id("island", i)] = {{"islandName", Id("Pulau ", i + 1)}, {"islandSubName", "Nusa"},
                                                     {"islandCost", 40 * i}, {"islandLevel", i},
                                                     {"islandBaseRegen", 1 + i}, {"islandStorage", 50 + 10 * i}};
    add("islandData", island);

    Json brands = {{"campaignWaitTime", 5}};
    for (int b = 0; b < 30; ++b) {
        Json content = {{"brandID", Id("brand_", b)},
                        {"primaryBrand", {{"clientName", Id("Brand ", b)}, {"clientURL", "https://brand.example"}}}};
        for (int s = 0; s < 10; ++s)
            content["secondaryBrand"].push_back({{"clientName", Id("Sec ", s)}, {"objectAdsID", Id("sec_", s)},
                                                 {"statusActive", s % 2 == 0}});
        brands["brandList"].push_back(content);
    }
    add("newBrandPlacement", brands);

    Json campaigns = Json::object();
    for (int i = 0; i < 50; ++i)
        campaigns["rewardedCampaign"].push_back({{"campaignId", Id("c", i)}, {"rewardId", Id("rw_c", i)},
                                                 {"urlLink", "https://brand.example/c"}, {"token", Id("tok", i)}});
    add("rewardedCampaign", campaigns);
    add("historyLeaderboardPage", {{"infoPeriode", "1-7 Mei"}, {"infoTotalMC", "10.000"}});

    // "Game 0" is the gameName that GameEntry(0) produces, so the name refers to a game in the
    // set.
    Json schedule = {{"onBoardingGame", "Game 0"}};
    Json endDates = Json::object();
    // Each event goes into the full list, the general list and the end dates, and every fourth
    // also into the challenge list. The remainders keep the references within the existing sets
    // and games: at scale 1, ev_1234 uses prop_234 and game_34.
    for (int e = 0; e < events; ++e) {
        const std::string id = Id("ev_", e);
        schedule["allEventList"].push_back({{"eventID", id}, {"eventPropertyRefId", Id("prop_", e % propertySets)},
                                            {"gameID", Id("game_", e % games)},
                                            {"leaderboardID", e % 3 == 0 ? Id("lb_", e) : ""},
                                            {"isEkslusifContent", false}});
        schedule["generalEventList"].push_back(id);
        if (e % 4 == 0) schedule["challengeEventList"].push_back(id);
        // The end dates are computed in int. The largest at scale 10 is 1,815,196,400, which fits;
        // with this step an int holds out up to scale 38.
        endDates[id] = {{"endDate", 1700000000 + e * 3600}, {"eventType", "special"}, {"eventVersion", 1},
                        {"futureDate", "1 Desember 2024"}};
    }
    // Each special event takes 32 consecutive events, eight for each of its four groups: s = 2, g
    // = 1, m = 3 gives ev_75. All fifty use 1,600 events, so at these scales no event is taken
    // twice. The brand index stays below the 30 brands built above.
    for (int s = 0; s < 50; ++s) {
        Json special = {{"brandPlacementIndex", s % 30}, {"specialEventID", Id("sp_", s)}, {"statusActive", true}};
        for (int g = 0; g < 4; ++g) {
            Json group = {{"groupID", Id("g", g)}, {"groupName", "Harian"}};
            for (int m = 0; m < 8; ++m) group["memberEventIDList"].push_back(Id("ev_", (s * 32 + g * 8 + m) % events));
            special["eventTypeGroup"].push_back(group);
        }
        schedule["specialEventContent"].push_back(special);
    }
    add("eventScheduleContent", schedule);
    // A separate key, since the end dates arrive as their own text and are read by
    // ParseGameScheduleList after the schedule itself.
    add("eventSchedule", endDates);

    for (int p = 0; p < propertySets; ++p) {
        Json tiers = Json::array();
        // Four tiers per set, the last one a RUMBLE and the others DUEL. The factor 10 keeps
        // propertyId unique while a set has at most ten tiers: p = 12, t = 3 gives p123.
        for (int t = 0; t < 4; ++t)
            tiers.push_back({{"contentRuleId", Id("rule_", t)}, {"prizePool", 1000 * (t + 1)},
                             {"propertyName", Id("Duel ", t)}, {"propertyId", Id("p", p * 10 + t)},
                             {"propertyType", t == 3 ? "RUMBLE" : "DUEL"}, {"isActive", true}, {"lotteryKey", t},
                             {"ticketCost", {{"TG", t + 1}, {"TP", t}}}});
        add(Id("prop_", p), {{"propertyData", tiers}});
    }
    // Every gameID used by the events needs an entry here, because ParseSignIn parses the text
    // found under it.
    for (int g = 0; g < games; ++g) add(Id("game_", g), GameEntry(g));
    return data;
}

// Builds the set for a scale on first request and keeps it until the program ends, so all
// benchmarks of one size read the same texts and the returned reference stays valid.
const TitleData& Data(int scale) {
    static std::map<int, std::unique_ptr<TitleData>> sets;
    // Indexing inserts a null pointer for a new scale, which the next line takes as the sign to
    // build.
    auto& set = sets[scale];
    if (!set) set = std::make_unique<TitleData>(BuildTitleData(scale));
    return *set;
}

// Counts the texts without their keys, since only the texts go through a JSON parser. The printed
// size and the reported throughput both use this figure.
size_t Bytes(const TitleData& data) {
    size_t bytes = 0;
    for (const auto& [key, text] : data) bytes += text.size();
    return bytes;
}

// Returns a reference in either case, so no text is copied; the static string gives a missing key
// something to refer to. The transparent comparison lets a string_view be looked up without
// building a std::string.
const std::string& Text(const std::map<std::string, const std::string*, std::less<>>& index, std::string_view key) {
    static const std::string empty;
    auto it = index.find(key);
    return it == index.end() ? empty : *it->second;
}

template <class T>
void ParseInto(const std::string& text, T& out) {
    // A failure is only printed and the run goes on with whatever out then holds. As main parses
    // both sets once before the timing, such messages already appear there.
    std::string error;
    if (!jsonrecord::ParseRecord(text, out, &error)) std::fprintf(stderr, "parse failed: %s\n", error.c_str());
}

// What the sign-in keeps, filled the way the sign-in fills the static store.
struct SignInRecords {
    ConfigVariable config;
    std::vector<std::string> developerId;
    SDKConfiguration sdk;
    URLDefinition urls;
    ApplovinPlacementId ads;
    ShopDatabase shop;
    LotterySereverKey lotteryServerKey;
    LotteryConfigData lottery;
    RouletteData roulette;
    SlotMachineData slot;
    IslandData island;
    BrandPlacementList brands;
    RewardedCampaignData campaigns;
    LeaderboardHistoryPage leaderboard;
    EventScheduleZeltoV2 schedule;
    // This map and the next two are filled from the schedule's events: one entry per distinct
    // event, property set and game.
    std::map<std::string, EventStructureUnit, std::less<>> eventDataList;
    std::map<std::string, EventPropertyData, std::less<>> eventPropertyData;
    // Game entries stay as Json and are not turned into a record type, so this part costs an
    // ordered parse.
    std::map<std::string, Json, std::less<>> gameDatabase;
};

// Fills r in two stages: first the fixed keys, then the property sets and games that the
// schedule's events name. It expects an empty r, because entries already in the maps are kept and
// their texts are not parsed again.
void ParseSignIn(const TitleData& data, SignInRecords& r) {
    // Holds pointers into data, so no text is copied; the index lives only for this call, while
    // data stays unchanged. Building it counts as part of the measured sign-in cost.
    std::map<std::string, const std::string*, std::less<>> index;
    for (const auto& [key, text] : data) index.emplace(key, &text);

    ParseInto(Text(index, "constantVariable"), r.config);
    ParseInto(Text(index, "developerId"), r.developerId);
    ParseInto(Text(index, "sdkConfiguration"), r.sdk);
    ParseInto(Text(index, "urlDefinition"), r.urls);
    ParseInto(Text(index, "applovinPlacementId"), r.ads);
    ParseInto(Text(index, "shop"), r.shop);
    r.lotteryServerKey.ParseTitleData(Text(index, "lotteryServerDetails"));
    ParseInto(Text(index, "lotteryConfig"), r.lottery);
    ParseInto(Text(index, "rouletteData"), r.roulette);
    ParseInto(Text(index, "slotMachineGameData"), r.slot);
    ParseInto(Text(index, "islandData"), r.island);
    ParseInto(Text(index, "newBrandPlacement"), r.brands);
    ParseInto(Text(index, "rewardedCampaign"), r.campaigns);
    ParseInto(Text(index, "historyLeaderboardPage"), r.leaderboard);

    ParseInto(Text(index, "eventScheduleContent"), r.schedule);
    // Works on the schedule filled by the line before, and must come before the loop, which copies
    // the events out of r.schedule.
    ParseGameScheduleList(Text(index, "eventSchedule"), r.schedule);
    for (const EventStructureUnit& event : r.schedule.allEventList) {
        // Stores a copy of the event; if an eventID occurs twice, the first one stays.
        r.eventDataList.try_emplace(event.eventID, event);
        // Many events share a property set, so each is parsed at its first mention only: 3,200
        // events lead to 1,000 parses at scale 1. Indexing creates the record inside the map and
        // ParseInto fills it there, without a copy.
        if (r.eventPropertyData.find(event.eventPropertyRefId) == r.eventPropertyData.end())
            ParseInto(Text(index, event.eventPropertyRefId), r.eventPropertyData[event.eventPropertyRefId]);
        // The same rule for games, 150 parses at scale 1. Here parse errors are not caught:
        // Json::parse throws on invalid text.
        if (r.gameDatabase.find(event.gameID) == r.gameDatabase.end())
            r.gameDatabase.emplace(event.gameID, Json::parse(Text(index, event.gameID)));
    }
}

// The yardstick: nlohmann's own json (unordered objects) over the same texts.
void BM_PlainParse(benchmark::State& state) {
    // Fetched before the loop, so that building the set is never timed.
    const TitleData& data = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& [key, text] : data) {
            // The value is destroyed at the end of each pass, so the time covers freeing the tree
            // as well as building it; the other two benchmarks also free their results inside the
            // loop.
            nlohmann::json j = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(j);
        }
    }
    // The total over all iterations, from which the library derives the throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(data)));
}

// The project's ordered Json alone, for the cost of keeping key order.
void BM_OrderedParse(benchmark::State& state) {
    // The same texts in the same order as the plain parse, so the difference between the two comes
    // from the Json type alone.
    const TitleData& data = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& [key, text] : data) {
            Json j = Json::parse(text);
            benchmark::DoNotOptimize(j);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(data)));
}

// Times the whole of ParseSignIn, including the index and the lookups, which the two plain loops
// do not have.
void BM_SignInRecords(benchmark::State& state) {
    const TitleData& data = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // New in each iteration: with records kept from the last one, the lookups would find every
        // property set and game present and skip the parsing.
        SignInRecords records;
        ParseSignIn(data, records);
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(data)));
}

// The registered names and size arguments become the keys of RatioReporter's map, and main looks
// the benchmarks up by these names; a renamed function must be renamed there too.
BENCHMARK(BM_PlainParse)->Arg(1)->Arg(kLargeScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderedParse)->Arg(1)->Arg(kLargeScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignInRecords)->Arg(1)->Arg(kLargeScale)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the records' time as a multiple of the plain parse.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only when the output is a terminal; a redirected table keeps its columns but gets no
    // colour codes.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class prints the table; without this call only the ratio lines from main would
        // appear.
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands; otherwise the one run.
        for (const Run& run : runs) {
            // With five repetitions the single runs carry repetitions = 5 and fail the second
            // test, so only the aggregate named median is kept, not the mean or the deviation.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // Runs without iterations are left out, as they have no time per iteration to compare.
            if ((!median && !single) || run.iterations == 0) continue;
            // The adjusted time is in the run's own unit, so it is converted before being stored:
            // 2,500 microseconds become 2.5 ms.
            const double ms = run.GetAdjustedRealTime() * ToMilliseconds(run.time_unit);
            medians[run.run_name.args][run.run_name.function_name] = ms;
        }
    }
    static double ToMilliseconds(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1.0;
            case benchmark::kSecond: return 1e3;
        }
        // Reached only for a value outside the four units; the time then passes unchanged.
        return 1.0;
    }
    // By size argument ("1", "10"), then by benchmark.
    std::map<std::string, std::map<std::string, double>> medians;
};

} // namespace

// Adds default flags, parses each set once as a check, runs the benchmarks and then prints the
// ratios. The check comes first so that both sets are built and the parsed counts shown before any
// timing.
int main(int argc, char** argv) {
    // Interleaved repetitions unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    // Starts at 1 to skip the program name and compares only the beginning of the argument, so the
    // flag is recognized with any value. A caller who sets the repetitions gets no interleaving
    // flag added either.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) repetitionsGiven = true;
    // Kept as named strings because args stores pointers into them, which must stay valid while
    // the library reads the arguments.
    std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true";
    if (!repetitionsGiven) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
    }
    int count = static_cast<int>(args.size());
    // The library removes the flags it knows and lowers count, so the next check sees only what it
    // did not recognize.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    for (int scale : {1, kLargeScale}) {
        const TitleData& data = Data(scale);
        SignInRecords check;
        ParseSignIn(data, check);
        // The last three counts come from the parsed records, not from the constants. At scale 1
        // they should read 3,200, 1,000 and 150; a smaller number means that events were lost in
        // parsing.
        std::printf("title data at size %d: %zu keys, %.2f MB; %zu events, %zu prize-tier sets, %zu games\n", scale,
                    data.size(), static_cast<double>(Bytes(data)) / (1024.0 * 1024.0), check.eventDataList.size(),
                    check.eventPropertyData.size(), check.gameDatabase.size());
    }

    // Owned by main, so the medians collected during the run are still there for the ratio lines.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [size, byName] : reporter.medians) {
        const auto plain = byName.find("BM_PlainParse"), records = byName.find("BM_SignInRecords"),
                   ordered = byName.find("BM_OrderedParse");
        // A filter on the command line can leave benchmarks out. The ratio needs the plain parse
        // and the records, and a divisor above zero; a missing ordered parse is merely printed as
        // 0.00.
        if (plain == byName.end() || records == byName.end() || plain->second <= 0) continue;
        // The ratio is records over plain parse: 30 ms against 20 ms prints 1.50. It is only
        // reported and does not affect the exit code.
        std::printf("size %s: plain nlohmann::json::parse %.2f ms, ordered Json parse %.2f ms, records %.2f ms, "
                    "ratio %.2f (aim: at most 2.00)\n",
                    size.c_str(), plain->second, ordered == byName.end() ? 0.0 : ordered->second, records->second,
                    records->second / plain->second);
    }
    return 0;
}
