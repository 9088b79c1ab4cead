// The profile's phone row on the local backend, signed in as Budi: the first
// number (with its Zelto Coin minimum), a change request with its countdown,
// its cancel, a change that has come due, numbers refused by the register and
// a user-data write retried until stored.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "client/menu/profile/BiodataProfilManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"

namespace {

using namespace menu_test;

// The change and cancel panels sit beside the profile canvas under the same parent. The row's edit
// button opens one or the other, depending on whether a change is pending.
constexpr const char* kCanvas = "CanvasMenuRoot/CanvasRootParent/CanvasProfile";
constexpr const char* kBiodata = "CanvasMenuRoot/CanvasRootParent/CanvasProfile/ScrollProfile/Content/Body/Biodata";
constexpr const char* kChange = "CanvasMenuRoot/CanvasRootParent/PanelChangePhone";
constexpr const char* kCancel = "CanvasMenuRoot/CanvasRootParent/PanelBatalHP";

// A number in force and no change asked for.
PhoneData InForce(const std::string& number, int64_t updateDate = 0) {
    // The new number and the request flag keep their defaults, so the result also serves as the
    // expected value after a cancel.
    PhoneData phone;
    phone.crrNumber = number;
    phone.updateDate = updateDate;
    return phone;
}

// Helpers for the phone row: they open the profile with a chosen phone record, fill in the change
// panel, set the coins and count the writes sent to the backend. A test that wants a number at the
// start sets phoneAtStart before it calls OpenProfile.
class ProfilePhoneTest : public FriendsFixture {
protected:
    bool OpenProfile() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        // Placed after the menu is entered and before the screen opens, so the row's first draw
        // already uses this record.
        DataCenter::playerInfo.phoneData = phoneAtStart;
        if (!Click("CanvasUpDown/Header/ButtonProfile")) return false;
        return RunUntil([] { return Shown(kCanvas); }, 120);
    }
    static std::string Row(const std::string& below) { return std::string(kBiodata) + "/" + below; }
    static std::string Plain(const std::string& path) {
        engine::GameObject* go = Find(path);
        ui::Text* text = go ? go->GetComponent<ui::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    // Counts the user-data requests that carry phone data, by searching their JSON text. A request
    // counts when it is sent, so one that fails is included.
    int Writes() const {
        const auto& requests = localBackend()->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.api == "UpdateUserData" && r.json.find("phoneData") != std::string::npos;
        }));
    }
    // Opens the add-or-change panel and types the number twice.
    bool Enter(const std::string& number, const std::string& again) {
        // With no change pending this opens the change panel. Under the coin minimum it does not,
        // and Enter would return false at the wait below.
        if (!Click(Row("RowPhone/BtnEdit"))) return false;
        if (!RunUntil([] { return Shown(kChange); }, 60)) return false;
        Find(std::string(kChange) + "/Panel/InputNoHP")->GetComponent<ui::InputField>()->SetText(number);
        if (!Click(std::string(kChange) + "/Panel/BtnConfirm")) return false;
        Find(std::string(kChange) + "/Panel/PanelReConfirm/InputConfirmNoHP")->GetComponent<ui::InputField>()->SetText(again);
        // True means that the last press went through. Numbers that differ also return true, and
        // the caller learns of the refusal from the pop-up.
        return Click(std::string(kChange) + "/Panel/PanelReConfirm/BtnReconfirm");
    }
    void SetCoins(int amount) {
        DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, amount, CHANGE_TYPE::SET, false);
    }

    PhoneData phoneAtStart;
};

TEST_F(ProfilePhoneTest, AFirstNumberNeedsTheCoinMinimumAndIsSetAtOnce) {
    ASSERT_TRUE(OpenProfile());
    EXPECT_EQ(Plain(Row("RowPhone/TxtValue")), "--");
    // One coin short is refused and the exact minimum, set further down, is accepted, so the limit
    // itself counts as enough.
    SetCoins(DataCenter::Config().zeltoCoinPhoneReq - 1);
    ASSERT_TRUE(Click(Row("RowPhone/BtnEdit")));
    EXPECT_EQ(PopUpText(), "Nomor handphone hanya bisa diisi jika saldo Zelto Coin kamu minimal " +
                               std::to_string(DataCenter::Config().zeltoCoinPhoneReq));
    EXPECT_FALSE(Find(kChange));
    ClosePopUp();

    SetCoins(DataCenter::Config().zeltoCoinPhoneReq);
    ASSERT_TRUE(Enter("0812", "0813"));
    EXPECT_EQ(PopUpText(), "Nomor HP tidak sama, silahkan periksa kembali nomor HP kamu.");
    // A mismatch closes the confirm step but leaves the change panel open.
    EXPECT_FALSE(Shown(std::string(kChange) + "/Panel/PanelReConfirm"));
    ClosePopUp();
    // Closes the panel that the mismatch left open, so the next Enter starts from the row.
    ASSERT_TRUE(Click(std::string(kChange) + "/Panel/BtnKembali"));
    RunFor(0.1);

    ASSERT_TRUE(Enter("0812", "0812"));
    // A second tap while the save runs starts nothing.
    Click(std::string(kChange) + "/Panel/PanelReConfirm/BtnReconfirm");
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Nomor handphone berhasil diperbarui."; }, 240));
    // One write for two taps: the second found the save still running.
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(DataCenter::playerInfo.phoneData.crrNumber, "0812");
    // A first number replaces nothing, so it is in force at once and no request stays pending.
    EXPECT_FALSE(DataCenter::playerInfo.phoneData.onRequestChange);
    EXPECT_EQ(Plain(Row("RowPhone/TxtValue")), "0812");
    EXPECT_EQ(Plain(Row("RowPhone/BtnEdit/Text")), "Ubah");
    RunFor(0.1);
    EXPECT_FALSE(Find(kChange)) << "the panel closed";
}

TEST_F(ProfilePhoneTest, AChangeIsRequestedCountedDownAndCancelled) {
    phoneAtStart = InForce("0812");
    ASSERT_TRUE(OpenProfile());
    SetCoins(0);  // a change needs no coins
    ASSERT_TRUE(Enter("0899", "0899"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_EQ(PopUpText(), "Permintaan ubah nomor handphone berhasil,nomor kamu akan berubah dalam waktu " +
                               std::to_string(DataCenter::Config().phoneChangeDuration) + " hari");
    ClosePopUp();
    // A reference to the live record, not a copy: its fields follow the cancel further down.
    const PhoneData& phone = DataCenter::playerInfo.phoneData;
    EXPECT_EQ(phone.crrNumber, "0812");
    EXPECT_EQ(phone.newNumber, "0899");
    EXPECT_TRUE(phone.onRequestChange);
    EXPECT_EQ(Plain(Row("RowPhone/TxtValue")), "0812") << "the number in force until the change is due";
    EXPECT_EQ(Plain(Row("RowPhone/BtnEdit/Text")), "Batalkan");
    // The countdown has already begun when it is read, so a full day has just been broken into: a
    // duration of 7 would read "6 hari - 23:59:" and then the seconds. The prefix test leaves the
    // seconds open.
    EXPECT_EQ(Plain(Row("TxtInfoRequest")).rfind("Pergantian nomor dalam " +
                                                       std::to_string(DataCenter::Config().phoneChangeDuration - 1) + " hari - 23:59:", 0),
              0u)
        << Plain(Row("TxtInfoRequest"));

    ASSERT_TRUE(Click(Row("RowPhone/BtnEdit")));
    ASSERT_TRUE(RunUntil([] { return Shown(kCancel); }, 60));
    EXPECT_EQ(Plain(std::string(kCancel) + "/Panel/TxtNomorOld"), "0812");
    EXPECT_EQ(Plain(std::string(kCancel) + "/Panel/TxtNomorNew"), "0899");
    ASSERT_TRUE(Click(std::string(kCancel) + "/Panel/BtnBatalGanti"));
    // A second tap while the cancel runs; the count of two writes below shows that it sent nothing
    // more.
    Click(std::string(kCancel) + "/Panel/BtnBatalGanti");
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Pergantian nomor handphone berhasil dibatalkan."; }, 240));
    // The date is taken from the live record itself, so this compares the numbers and the request
    // flag and leaves the date open.
    EXPECT_EQ(DataCenter::playerInfo.phoneData, (InForce("0812", phone.updateDate)));
    EXPECT_EQ(Plain(Row("RowPhone/BtnEdit/Text")), "Ubah");
    EXPECT_EQ(Plain(Row("TxtInfoRequest")), "");
    // One write for the request and one for the cancel.
    EXPECT_EQ(Writes(), 2);
    ClosePopUp();

    // The released number can be asked for again; the number in force cannot.
    ASSERT_TRUE(Enter("0899", "0899"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_EQ(DataCenter::playerInfo.phoneData.newNumber, "0899");
    ClosePopUp();
}

TEST_F(ProfilePhoneTest, ANumberReservedAlreadyIsRefusedAndNothingIsWritten) {
    phoneAtStart = InForce("0812");
    ASSERT_TRUE(OpenProfile());
    // A real request puts 0877 into the register, which the refusal below depends on.
    ASSERT_TRUE(Enter("0877", "0877"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    ClosePopUp();
    ASSERT_TRUE(Click(Row("RowPhone/BtnEdit")));  // the cancel panel
    ASSERT_TRUE(RunUntil([] { return Shown(kCancel); }, 60));
    // Leaves without cancelling, so the number stays reserved.
    ASSERT_TRUE(Click(std::string(kCancel) + "/Panel/BtnKembali"));
    RunFor(0.1);
    // Clears the pending change on the client alone. The edit button then opens the change panel
    // again, while the register still holds 0877.
    DataCenter::playerInfo.phoneData = InForce("0812");
    // Taken after the first request has been stored, so the later comparison covers just the
    // refused tries.
    const int writes = Writes();
    ASSERT_TRUE(Enter("0877", "0877"));  // still reserved by this player
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_EQ(PopUpText(), "Error FB[409] : Nomor HP sudah terdaftar");
    // The register is asked before the user data is written, so a refusal leaves the stored record
    // as it was.
    EXPECT_EQ(Writes(), writes);
    ClosePopUp();
    // The busy flag is free again: the next try reaches the register.
    Find(std::string(kChange) + "/Panel/PanelReConfirm/InputConfirmNoHP")->GetComponent<ui::InputField>()->SetText("0877");
    // The panel is still open after the refusal, so the retry fills the confirm input and presses
    // again without going through Enter. A busy flag left set would keep the pop-up from coming
    // back.
    ASSERT_TRUE(Click(std::string(kChange) + "/Panel/PanelReConfirm/BtnReconfirm"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_EQ(PopUpText(), "Error FB[409] : Nomor HP sudah terdaftar");
    ClosePopUp();
}

TEST_F(ProfilePhoneTest, ADueChangeIsAppliedOnceWhenTheRowIsDrawn) {
    // OpenProfile is not used here, because the record needs a date worked out from the server
    // time, which is read after the start and the sign-in.
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    // 365 days back, 31,536,000 seconds, so that the waiting time is over when the row is first
    // drawn. The LL suffix makes the product 64 bits wide.
    const int64_t longAgo = TemporaryData::Date2Timestamp(DataCenter::serverTime) - 365LL * 86400;
    DataCenter::playerInfo.phoneData = PhoneData{.crrNumber = "0812", .newNumber = "0855", .onRequestChange = true, .updateDate = longAgo};
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonProfile"));
    ASSERT_TRUE(RunUntil([] { return Shown(kCanvas); }, 120));
    // A redraw while the change runs starts no second release and write.
    Find(kBiodata)->GetComponent<BiodataProfilManager>()->UpdatePhoneInfo();
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Pergantian nomor handphone berhasil."; }, 240));
    // A duplicate write would show up during this extra time, before the count is taken.
    RunFor(0.5);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(DataCenter::playerInfo.phoneData.crrNumber, "0855");
    EXPECT_FALSE(DataCenter::playerInfo.phoneData.onRequestChange);
    EXPECT_EQ(Plain(Row("RowPhone/TxtValue")), "0855");
    EXPECT_EQ(Plain(Row("RowPhone/BtnEdit/Text")), "Ubah");
}

TEST_F(ProfilePhoneTest, TheCountdownShowsPlainNumbersAndAFailedWriteIsRetried) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    // With no days to wait, the change is due at updateDate itself, so the test sets the due time
    // directly through that field.
    DataCenter::configVariable->phoneChangeDuration = 0;
    const int64_t now = TemporaryData::Date2Timestamp(DataCenter::serverTime);
    DataCenter::playerInfo.phoneData = PhoneData{.crrNumber = "0812", .newNumber = "0866", .onRequestChange = true, .updateDate = now + 6};
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonProfile"));
    ASSERT_TRUE(RunUntil([] { return Shown(kCanvas); }, 120));
    // Due 6 seconds after the time read above; opening the screen uses up part of that and whole
    // seconds are shown, hence 5. Hours, minutes and seconds are not padded: "0:0:5", not
    // "00:00:05".
    EXPECT_EQ(Plain(Row("TxtInfoRequest")), "Pergantian nomor dalam 0 hari - 0:0:5");

    // Moves the due time one second into the past, so the redraw below starts the change.
    DataCenter::playerInfo.phoneData.updateDate = now - 1;
    // Must be set before the redraw, since the failure is meant for the write that the redraw sets
    // off.
    localBackend()->ScriptFailure("UpdateUserData", backend::BackendError::Transport("no route"));
    Find(kBiodata)->GetComponent<BiodataProfilManager>()->UpdatePhoneInfo();
    RunFor(1.0);
    // The failed write is counted, and after one second no second try has gone out yet.
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(DataCenter::playerInfo.phoneData.crrNumber, "0812") << "still trying";
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Pergantian nomor handphone berhasil."; }, 300));
    // The failure applied to a single request: the second write is stored, and only then does the
    // new number take over.
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(DataCenter::playerInfo.phoneData.crrNumber, "0866");
}

} // namespace
