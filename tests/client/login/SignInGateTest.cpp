// The entry gate's decision table and the data faults that stop a sign-in,
// on answers scripted from a real sign-in of the demo player.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendJson.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The player id in the answer to custom id "AB12CD". The gate table also puts it in developerId to
// turn the same player into a developer.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";

// Takes a real answer from a second backend, spoils or adjusts it as JSON, then scripts it as the
// client's own login reply. A test therefore differs from a working sign-in by its edits alone.
class SignInGateTest : public testing_support::ClientTest {
protected:
    /// Budi's real sign-in answer, as JSON, from a backend of its own.
    Json BudiAnswer() {
        std::string error;
        // Separate from localBackend(), so fetching the answer leaves no login request on the
        // backend that the client under test talks to.
        auto other = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        EXPECT_TRUE(other) << error;
        const auto all = LoginSceneManager::CombinedInfoParams();
        std::optional<backend::LoginResult> answer;
        other->LoginWithCustomID({.customId = "AB12CD", .infoRequestParameters = all},
                                 [&](const backend::LoginResult& r) { answer = r; }, [](const backend::BackendError&) {});
        // The answer comes through the callback, which writes to the local `answer`; both it and
        // `other` have to stay alive until this wait ends.
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 10));
        return Json(*answer);
    }
    // Returns a reference into `answer`, so assignments and erasures through it change the
    // caller's document.
    static Json& TitleData(Json& answer) { return answer["infoResultPayload"]["titleData"]; }
    /// Changes the answer's configuration.
    static void EditConfig(Json& answer, const std::function<void(Json&)>& edit) {
        // The configuration is JSON text held in a string member, not a nested object. It has to
        // be parsed, edited and dumped back to text; assigning the object itself would change the
        // member's type.
        Json config = Json::parse(TitleData(answer)["constantVariable"].get<std::string>());
        edit(config);
        TitleData(answer)["constantVariable"] = config.dump();
    }
    /// Boots and signs in with `answer` scripted as the backend's; true when the enter button came.
    bool SignInWith(const Json& answer) {
        // Scripted before SignIn() so that the login request it sends meets this reply.
        localBackend()->ScriptReply("LoginWithCustomID", answer);
        return SignIn("AB12CD");
    }
};

// One row of the table: who signs in, the two switches and the version set in the configuration,
// then the expected result.
struct GateCase {
    const char* name;
    bool developer;
    bool allowEnterGame;
    bool allowPlayHighVersion;
    const char* versiKlien;  // against the app's 1.5.0
    const char* outcome;     // "enter", "update" or "maintenance"
    // Compared just for rows that enter; the others hold 0 as a filler.
    int scriptVersion;       // when entering
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class GateTableTest : public SignInGateTest, public ::testing::WithParamInterface<GateCase> {};

// The expected order is: a closed gate stops a player who is no developer before versions are
// compared; then an older app must update; then a newer app enters if the player is a developer or
// allowPlayHighVersion is set, and otherwise sees maintenance. An equal version enters.
TEST_P(GateTableTest, TheGateDecides) {
    const GateCase& c = GetParam();
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    EditConfig(answer, [&](Json& config) {
        config["allowEnterGame"] = c.allowEnterGame;
        config["allowPlayHighVersion"] = c.allowPlayHighVersion;
        config["versiKlien"] = c.versiKlien;
    });
    // Braces make a one-element array, so the stored text is a JSON list such as
    // ["5A1B2C3D4E5F6071"]. A non-developer still gets a filled list, holding another id, so it is
    // the lookup that fails and not the list.
    TitleData(answer)["developerId"] = Json(c.developer ? Json{kBudi} : Json{"D3V0A1B2C3D4E5F6"}).dump();
    const bool entered = SignInWith(answer);
    const std::string outcome = c.outcome;
    EXPECT_EQ(entered, outcome == "enter");
    // Comparing presence with the expected outcome also catches a canvas that shows when it should
    // not, in this check and the next.
    EXPECT_EQ(Find("CanvasPlayStoreUpdate") != nullptr, outcome == "update");
    EXPECT_EQ(Find("CanvasMaintenance") != nullptr, outcome == "maintenance");
    // Whatever the outcome: the stored sign-in, the player id and the gate keys.
    EXPECT_EQ(storage::SettingsStore::Device().GetInt("P_loginSession"), 1);
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    // A refusal by the gate keeps the configuration, unlike a data fault, which leaves it unset.
    ASSERT_TRUE(DataCenter::configVariable);
    if (outcome == "enter") {
        EXPECT_EQ(TemporaryData::CloudScriptVersion, c.scriptVersion);
        // Script version and bundle version go in pairs: 12 with 1.0.0 for an equal app, 13 with
        // 1.0.1 for a newer one.
        EXPECT_EQ(TemporaryData::bundleVersion, c.scriptVersion == 12 ? "1.0.0" : "1.0.1");
        EXPECT_FALSE(DataCenter::tierData.empty());
    } else {
        EXPECT_TRUE(DataCenter::tierData.empty()) << "nothing else of the answer is read";
        EXPECT_EQ(TextOf("CanvasLogin/InfoStatusPanel/TxtInfoStatus"),
                  outcome == "update" ? "Please update the application from the Play Store." : "Server is under maintenance.");
    }
    // A host is chosen for every version comparison.
    if (c.allowEnterGame || c.developer) EXPECT_FALSE(TemporaryData::bundleURL.empty());
    else EXPECT_TRUE(TemporaryData::bundleURL.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GateTableTest,
    ::testing::Values(GateCase{"ClosedToPlayers", false, false, true, "1.5.0", "maintenance", 0},
                      GateCase{"DeveloperWhileClosed", true, false, false, "1.5.0", "enter", 12},
                      GateCase{"EqualVersion", false, true, false, "1.5.0", "enter", 12},
                      GateCase{"DeveloperWithOlderApp", true, false, false, "1.5.00", "update", 0},
                      GateCase{"OlderAppOrdinal", false, true, true, "1.5.0.1", "update", 0},
                      GateCase{"DeveloperWithNewerApp", true, false, false, "1.10.0", "enter", 13},
                      GateCase{"NewerAppAllowed", false, true, true, "1.10.0", "enter", 13},
                      GateCase{"NewerAppRefused", false, true, false, "1.10.0", "maintenance", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A way to break a good answer and a fragment the log must then hold. The pop-up text is the same
// for all rows, so the log alone tells the faults apart.
struct DataFault {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* logged;
};

void PrintTo(const DataFault& c, std::ostream* os) { *os << c.name; }

class DataFaultTest : public SignInGateTest, public ::testing::WithParamInterface<DataFault> {};

// A faulty answer is taken as a whole or not at all: even values that read well, such as the
// player id and the wallet, must not remain after a fault elsewhere.
TEST_P(DataFaultTest, AFaultStopsTheSignInWithNothingKept) {
    // Created before Boot() so that it is listening when the fault is logged.
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    GetParam().spoil(answer);
    EXPECT_FALSE(SignInWith(answer));
    EXPECT_EQ(PopUpText(), LoginSceneManager::kDataFailureText);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << "the log names what is wrong";
    EXPECT_FALSE(DataCenter::configVariable);
    EXPECT_TRUE(DataCenter::playerInfo.playfabID.empty());
    EXPECT_TRUE(DataCenter::tierData.empty());
    EXPECT_TRUE(DataCenter::newbieQuestData.empty());
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC), 0);
    EXPECT_TRUE(TemporaryData::bundleURL.empty());
    EXPECT_EQ(Find("CanvasLogin/InfoStatusPanel"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/LoginMethods"), nullptr);
    // The stored sign-in stays, so the next start tries again.
    EXPECT_EQ(storage::SettingsStore::Device().GetInt("P_loginSession"), 1);
    // 3 is the account id route, the same number SignInRoutesTest.cpp stores for its automatic
    // repeat.
    EXPECT_EQ(storage::SettingsStore::Device().GetInt("P_loginType"), 3);

    // The player can try again in the same run, and that sign-in starts from empty tables.
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    // No reply is scripted for this attempt, so the backend answers with its own data.
    ASSERT_TRUE(SignIn("AB12CD"));
    // Rows left behind by the failed attempt would push the count above 2.
    EXPECT_EQ(DataCenter::tierData.size(), 2u);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC), 250);
}

// Title values are plain strings, so the text goes in unparsed and may be as malformed as a case
// needs.
void SetTitle(Json& answer, const char* key, const char* text) { answer["infoResultPayload"]["titleData"][key] = text; }
void SetReadOnly(Json& answer, const char* key, const char* text) {
    // User data wraps each text in a record, hence the extra "value" step that title data does not
    // have.
    answer["infoResultPayload"]["userReadOnlyData"][key]["value"] = text;
}

// The rows cover keys that are absent, values of the wrong shape and a list that is present but
// empty, across title, read-only and user data.
INSTANTIATE_TEST_SUITE_P(
    Faults, DataFaultTest,
    ::testing::Values(
        DataFault{"NoConfiguration", [](Json& a) { a["infoResultPayload"]["titleData"].erase("constantVariable"); },
                  "\"constantVariable\" is missing"},
        DataFault{"NoContentHost",
                  [](Json& a) {
                      // Unpacks the text by hand because EditConfig() is a protected member that a
                      // lambda at namespace scope cannot reach.
                      Json config = Json::parse(a["infoResultPayload"]["titleData"]["constantVariable"].get<std::string>());
                      config["baseBundleURL"] = Json::array();
                      a["infoResultPayload"]["titleData"]["constantVariable"] = config.dump();
                  },
                  "baseBundleURL is empty"},
        DataFault{"DeveloperListNotAList", [](Json& a) { SetTitle(a, "developerId", "{\"a\":1}"); }, "developerId"},
        DataFault{"TitleValueDoesNotParse", [](Json& a) { SetTitle(a, "tierData", "[1,2]"); }, "\"tierData\""},
        DataFault{"TitleKeyMissing", [](Json& a) { a["infoResultPayload"]["titleData"].erase("shop"); },
                  "\"shop\" is missing"},
        DataFault{"PrizeTierKeyMissing", [](Json& a) { a["infoResultPayload"]["titleData"].erase("prop_A"); },
                  "\"prop_A\" is missing"},
        DataFault{"MissionSetDoesNotParse",
                  [](Json& a) { SetTitle(a, "game_catch", "{\"gameTask\":{\"taskList\":[]}}"); }, "gameTask"},
        DataFault{"ReadOnlyValueDoesNotParse",
                  [](Json& a) { SetReadOnly(a, "gameTaskData", "{\"taskList\":[]}"); }, "\"gameTaskData\""},
        DataFault{"UserValueDoesNotParse",
                  [](Json& a) { a["infoResultPayload"]["userData"]["onBoarding"]["value"] = "{\"isAllComplete\":\"yes\"}"; },
                  "\"onBoarding\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInGateTest, AnAvatarTextThatIsNoAvatarRecordCountsAsNoAvatar) {
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    // A plain address is no avatar record. It is tolerated, so the sign-in succeeds with empty
    // costume ids instead of ending as a data fault.
    answer["infoResultPayload"]["playerProfile"]["avatarUrl"] = "https://example.test/me.png";
    ASSERT_TRUE(SignInWith(answer));
    EXPECT_TRUE(DataCenter::playerInfo.isEmptyAvatarURL);
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile.FEM, 0);
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile.AVA, 0);
}

TEST_F(SignInGateTest, WithoutRechargeTimesTheLimitsStayAndTheQuotasAreHeldToThem) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    // Two separate gaps in one answer: the whole recharge section, and a single currency of the
    // wallet. Both are logged and neither stops the sign-in.
    answer["infoResultPayload"].erase("userVirtualCurrencyRechargeTimes");
    answer["infoResultPayload"]["userVirtualCurrency"].erase("TG");
    ASSERT_TRUE(SignInWith(answer));
    const PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    EXPECT_EQ(wallet.ALRechargeLimit, 0);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::AL), 0) << "held to the limit of 0";
    EXPECT_FALSE(wallet.TSNextRecharge);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TG), 0) << "a missing currency is left as it was";
    // TS keeps an amount of 10 even though it has no next recharge time.
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TS), 10);
    EXPECT_TRUE(log.Contains("no recharge times"));
    EXPECT_TRUE(log.Contains("the wallet has no TG"));
}

TEST_F(SignInGateTest, AMissionCategoryWithoutItsGameIsSkipped) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    // Three entries, of which "game_none" has no mission set in the title data. It is dropped with
    // a log line, and the repeated "game_catch" entry is not merged, which leaves 3 - 1 = 2 sets.
    SetTitle(answer, "questGameTaskVersion",
             "{\"version\":1,\"gameTaskList\":[{\"gameId\":\"game_none\",\"taskCategory\":\"catA\"},"
             "{\"gameId\":\"game_catch\",\"taskCategory\":\"catA\"},{\"gameId\":\"game_catch\",\"taskCategory\":\"catA\"}]}");
    ASSERT_TRUE(SignInWith(answer));
    ASSERT_TRUE(DataCenter::gameTask);
    EXPECT_EQ(DataCenter::gameTask->size(), 2u) << "two categories of one game give two sets";
    EXPECT_TRUE(log.Contains("game_none"));
}

TEST_F(SignInGateTest, AnAbsentDeveloperListCountsAsNone) {
    ASSERT_TRUE(Boot());
    Json answer = BudiAnswer();
    // Absence is accepted here, whereas a developerId that is present but not a list is a data
    // fault.
    TitleData(answer).erase("developerId");
    // With the gate closed the developer check decides the outcome; with it open the player could
    // enter and the absent list would prove nothing.
    EditConfig(answer, [](Json& config) { config["allowEnterGame"] = false; });
    EXPECT_FALSE(SignInWith(answer));
    EXPECT_NE(Find("CanvasMaintenance"), nullptr);
    EXPECT_FALSE(DataCenter::developerId);
}

} // namespace
