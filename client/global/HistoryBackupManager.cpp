/*
 * Keeps a journal of store purchases on the device and carries unfinished ones through to their
 * grant. Loading fills historyIAP from the file and adding appends to it; both lead to a save of
 * the whole list. A run takes the newest entry through validation, grant and report, then removes
 * it. Since the answers arrive later, each step finds its entry again by order id through
 * RunEntry, which also sets _index, the position the grant and report steps read.
 * OnCheckValidPurchase tells the caller that a run has ended.
 */
#include "client/global/HistoryBackupManager.hpp"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/LegacyCloudScript.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/NrbfReader.hpp"
#include "platform/services/NrbfWriter.hpp"
#include "platform/storage/DataFiles.hpp"

#include <nlohmann/json.hpp>

using services::NrbfPrimitiveType;
using services::NrbfValue;

engine::Handle<HistoryBackupManager> HistoryBackupManager::Instance;

namespace {

constexpr const char* kJournalFile = "/Log_IAP.xbn";
constexpr const char* kSaveMethod = "SaveHistoryIAP";
// The names the stream records for the entry type and its library.
constexpr const char* kEntryType = "PurchaseHistoryUnit";
constexpr const char* kLibrary = "Zelto.Client";
// A journal holds a handful of entries of a few kilobytes; anything far larger is not ours.
constexpr uintmax_t kMaxJournalBytes = 1u << 20; // a real journal holds a few kilobytes

// The member order here is the order in which RowOf lists its values, as a row carries no names. A
// member added, moved or retyped must change in both places, and in EntryOf for reading.
const services::NrbfClassDef& EntryDef() {
    static const services::NrbfClassDef def{kEntryType,
                                            kLibrary,
                                            {{"isSuccessValidate", NrbfPrimitiveType::Boolean},
                                             {"isSuccessFunctionPack", NrbfPrimitiveType::Boolean},
                                             {"writeTime", NrbfPrimitiveType::String},
                                             {"shopCode", NrbfPrimitiveType::Int32},
                                             {"itemID", NrbfPrimitiveType::String},
                                             {"currencyCode", NrbfPrimitiveType::String},
                                             {"purchasePrice", NrbfPrimitiveType::UInt32},
                                             {"receiptJSON", NrbfPrimitiveType::String},
                                             {"signature", NrbfPrimitiveType::String},
                                             {"orderID", NrbfPrimitiveType::String}}};
    return def;
}

std::string JournalPath() { return storage::DataFiles::PathOf(kJournalFile); }

// The slots a .NET list grown by single additions has for `count` entries.
int32_t CapacityFor(size_t count) {
    // Without this case an empty list would get 4, because bit_ceil(0) is 1. Otherwise 1 to 4
    // entries give 4, 5 gives 8 and 9 gives 16.
    if (count == 0) return 0;
    return static_cast<int32_t>(std::max<size_t>(4, std::bit_ceil(count)));
}

std::vector<NrbfValue> RowOf(const PurchaseHistoryUnit& u) {
    return {NrbfValue::Boolean(u.isSuccessValidate), NrbfValue::Boolean(u.isSuccessFunctionPack),
            NrbfValue::String(u.writeTime),          NrbfValue::Int32(static_cast<int32_t>(u.shopCode)),
            NrbfValue::String(u.itemID),             NrbfValue::String(u.currencyCode),
            NrbfValue::UInt32(u.purchasePrice),      NrbfValue::String(u.receiptJSON),
            NrbfValue::String(u.signature),          NrbfValue::String(u.orderID)};
}

// An entry from its class record; none when a member is missing or of another type.
// A null text reads as empty. The class name is not checked: builds that put the
// entry class in a namespace ("Shop.PurchaseHistoryUnit") write the same members.
std::optional<PurchaseHistoryUnit> EntryOf(const services::NrbfClassRecord& record, std::string& why) {
    // A single bad member fails the entry, and the text left in `why` makes LoadHistoryIAP refuse
    // the whole list rather than skip one purchase.
    PurchaseHistoryUnit u;
    auto text = [&](const char* name, std::string& out) {
        const NrbfValue* v = record.Find(name);
        // A missing member (no pointer) and a null value are different cases: the first fails, the
        // second leaves `out` empty.
        if (v && v->IsNull()) return true;
        if (!v || v->Kind() != services::NrbfValueKind::String) {
            why = std::string("member ") + name + " missing or not a text";
            return false;
        }
        out = *v->AsText();
        return true;
    };
    auto flag = [&](const char* name, bool& out) {
        const NrbfValue* v = record.Find(name);
        if (!v || !v->AsBoolean()) {
            why = std::string("member ") + name + " missing or not a Boolean";
            return false;
        }
        out = *v->AsBoolean();
        return true;
    };
    const NrbfValue* shopCode = record.Find("shopCode");
    const NrbfValue* price = record.Find("purchasePrice");
    if (!shopCode || !shopCode->AsInt32()) {
        why = "member shopCode missing or not an Int32";
        return std::nullopt;
    }
    if (!price || !price->AsUInt32()) {
        why = "member purchasePrice missing or not a UInt32";
        return std::nullopt;
    }
    u.shopCode = *shopCode->AsInt32();
    u.purchasePrice = *price->AsUInt32();
    // The chain stops at the first failure, so `why` names the first bad member of it.
    if (!flag("isSuccessValidate", u.isSuccessValidate) || !flag("isSuccessFunctionPack", u.isSuccessFunctionPack) ||
        !text("writeTime", u.writeTime) || !text("itemID", u.itemID) || !text("currencyCode", u.currencyCode) ||
        !text("receiptJSON", u.receiptJSON) || !text("signature", u.signature) || !text("orderID", u.orderID))
        return std::nullopt;
    return u;
}

// writeTime in the journal's own form, or in ISO 8601 (an offset or "Z" is
// taken to the device's local time); none for anything else.
std::optional<engine::DateTime> ParseWriteTime(const std::string& text) {
    // The form AddHistoryIAP writes is tried first; ISO 8601 is only the fallback.
    if (auto t = engine::DateTime::ParseExact(text, CONSTANT_VARIABLE::DateStringFormat, engine::DateTimeKind::Local))
        return t;
    auto iso = engine::DateTime::ParseIso8601(text);
    if (!iso) return std::nullopt;
    // The result is compared with the device's local time. On a device at UTC+7, 10:00 UTC has to
    // become 17:00, or the entry would look seven hours older than it is.
    if (iso->Kind() == engine::DateTimeKind::Utc) return engine::DeviceClock::ToLocal(*iso);
    // A time without a zone keeps its digits and is only marked as local.
    return iso->WithKind(engine::DateTimeKind::Local);
}

} // namespace

// Binds the name to the method, so that Invoke and CancelInvoke can address the delayed save by
// text. The result of that save is dropped.
HistoryBackupManager::HistoryBackupManager() { DefineInvokable(kSaveMethod, [this] { SaveHistoryIAP(); }); }

void HistoryBackupManager::Awake() {
    // A second copy removes itself and returns, leaving Instance with the first and never being
    // marked to survive scene changes.
    if (Instance && Instance.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void HistoryBackupManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the handle of the live object.
    if (Instance.Get() == this) Instance.Reset();
}

// With no file, the list in memory and a pending save stay as they are. A file that cannot be
// sized or read, is too large or is damaged leaves the list alone and schedules no save. Another
// kind of object empties the list. A good file replaces it, loses its stale entries and is written
// back 1 s later.
void HistoryBackupManager::LoadHistoryIAP() {
    // This load decides what is saved next; an earlier load's pending save must not write over a refused file.
    const std::string path = JournalPath();
    if (!storage::DataFiles::Exists(path)) return;
    // This load decides what the file holds: an earlier load's save is dropped.
    CancelInvoke(kSaveMethod);

    std::error_code ec;
    // The size is checked before reading, so that a huge file is never pulled into memory. The
    // error_code form reports a failure without throwing; `ec` is tested first because the size
    // means nothing then. The limit is 1048576 bytes, and a file of exactly that size still
    // passes.
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxJournalBytes) {
        engine::Log::Warning("Purchase journal " + path + (ec ? " cannot be sized" : " is too large") +
                             "; the journal is kept as it was and the file is not rewritten");
        return;
    }
    const auto bytes = storage::DataFiles::ReadAll(path);
    if (!bytes) {
        engine::Log::Warning("Purchase journal " + path +
                             " cannot be read; the journal is kept as it was and the file is not rewritten");
        return;
    }

    const services::NrbfListResult read = services::NrbfReader::ReadList(*bytes);
    if (read.status == services::NrbfListStatus::Damaged) {
        engine::Log::Warning("Purchase journal " + path + " is damaged (" + read.reason +
                             "); the journal is kept as it was and the file is not rewritten");
        return;
    }
    // Serves as both reason and stop signal: the loop runs only while it is empty, and EntryOf
    // fills it on failure. Entries collect in a local list, so a half-read file never reaches
    // historyIAP.
    std::string notOurs = read.reason;
    std::vector<PurchaseHistoryUnit> entries;
    if (read.status == services::NrbfListStatus::List) {
        for (size_t i = 0; notOurs.empty() && i < read.elements.size(); ++i) {
            if (auto u = EntryOf(read.elements[i], notOurs)) entries.push_back(std::move(*u));
        }
    }
    if (!notOurs.empty()) {
        engine::Log::Warning("Purchase journal " + path + " holds another kind of object (" + notOurs +
                             "); starting an empty journal, the file is not rewritten now");
        // No save is scheduled here, so the foreign file stays on disk until the next
        // SaveHistoryIAP, such as the one in AddHistoryIAP, replaces it.
        historyIAP.clear();
        return;
    }
    if (read.nullElements > 0)
        engine::Log::Warning("Purchase journal: dropped " + std::to_string(read.nullElements) + " empty entries");

    historyIAP = std::move(entries);
    DropStaleEntries();
    Invoke(kSaveMethod, 1.0f);
}

void HistoryBackupManager::DropStaleEntries() {
    // Read once, so that all entries are judged against the same moment.
    const engine::DateTime now = engine::DeviceClock::Now();
    const auto before = historyIAP.size();
    std::erase_if(historyIAP, [&](const PurchaseHistoryUnit& u) {
        const auto written = ParseWriteTime(u.writeTime);
        // An entry goes at exactly 24 hours and stays at 23:59:59. One dated in the future gives a
        // negative age and stays. The unreadable case is tested first, because `written` holds
        // nothing to subtract then.
        return !written || now - *written >= engine::TimeSpan::FromDays(1);
    });
    if (historyIAP.size() != before)
        engine::Log::Info("Purchase journal: dropped " + std::to_string(before - historyIAP.size()) +
                          " entries that are a day old or have no readable time");
}

bool HistoryBackupManager::SaveHistoryIAP() {
    std::vector<std::vector<NrbfValue>> rows;
    rows.reserve(historyIAP.size());
    for (const auto& u : historyIAP) rows.push_back(RowOf(u));
    // The whole list is encoded before the file is touched, so an encoding error leaves the
    // earlier journal on disk. An empty list is written as well, which is how the last finished
    // purchase leaves the file.
    const services::NrbfWriteResult written =
        services::NrbfWriter::WriteList(EntryDef(), rows, CapacityFor(historyIAP.size()));
    if (!written.Ok()) {
        engine::Log::Error("Purchase journal not saved: " + written.error + "; kept in memory for the next save");
        return false;
    }
    std::string error;
    if (storage::DataFiles::WriteAtomic(JournalPath(), written.bytes, &error)) return true;
    engine::Log::Error("Purchase journal not saved: " + error + "; kept in memory for the next save");
    return false;
}

bool HistoryBackupManager::ContainOrderID(const std::string& orderID) const {
    // An empty id would match any entry without one, which is why AddHistoryIAP tests for that
    // before asking.
    return std::any_of(historyIAP.begin(), historyIAP.end(),
                       [&](const PurchaseHistoryUnit& u) { return u.orderID == orderID; });
}

HistoryBackupManager::AddResult HistoryBackupManager::AddHistoryIAP(PurchaseHistoryUnit unit) {
    // Some store test purchases carry no order id; those cannot be told apart, so they are not checked.
    if (!unit.orderID.empty() && ContainOrderID(unit.orderID)) {
        engine::Log::Info("Purchase journal: order already recorded");
        return AddResult::AlreadyRecorded;
    }
    // Whatever time the caller filled in is replaced, so the one-day limit of DropStaleEntries
    // counts from the moment of recording.
    unit.writeTime = engine::DeviceClock::Now().ToString(CONSTANT_VARIABLE::DateStringFormat);
    historyIAP.push_back(std::move(unit));
    // A failed save does not take the entry back. It stays in the list and goes out with the next
    // save that succeeds.
    return SaveHistoryIAP() ? AddResult::Saved : AddResult::InMemoryOnly;
}

// ---- the re-validation run ----

namespace {

void ShowMessage(const std::string& message) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

std::string PackFailure(int which) {
    return fmt::format("Terjadi kesalahan saat validasi Package[{0}], silahkan lakukan validasi ulang", which);
}

} // namespace

PurchaseHistoryUnit* HistoryBackupManager::RunEntry(const std::string& orderID) {
    // The remembered position is tried first and trusted only if the id still matches, since the
    // list may have changed while a request was under way. Otherwise a search moves _index to the
    // entry found. The pointer returned is good only until historyIAP is next changed.
    if (_index >= 0 && _index < static_cast<int>(historyIAP.size()) && historyIAP[_index].orderID == orderID)
        return &historyIAP[_index];
    for (size_t i = 0; i < historyIAP.size(); ++i)
        if (historyIAP[i].orderID == orderID) {
            _index = static_cast<int>(i);
            return &historyIAP[i];
        }
    return nullptr;
}

void HistoryBackupManager::RemoveEntry(const std::string& orderID) {
    // RunEntry is called for its side effect as well: it sets _index to the entry that erase then
    // removes. The -1 afterwards makes PF_BuyPackItem and FB_PurchaseHistory return at once until
    // a new run picks an entry.
    if (RunEntry(orderID)) historyIAP.erase(historyIAP.begin() + _index);
    _index = -1;
}

void HistoryBackupManager::CheckDone() {
    if (OnCheckValidPurchase) OnCheckValidPurchase();
}

void HistoryBackupManager::FinishPurchase(const std::string& orderID) {
    PurchaseHistoryUnit* entry = RunEntry(orderID);
    if (!entry) return;
    // The success handler shows its own pop-up in place of the run's wait overlay.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
    // The order of these steps matters. The shop code and the report both need the entry, so they
    // come before RemoveEntry; the save follows so that the file loses it too; the caller hears of
    // the end last, when list and file are settled.
    if (OnSuccessPurchase) OnSuccessPurchase(entry->shopCode);
    FB_PurchaseHistory();
    RemoveEntry(orderID);
    SaveHistoryIAP();
    CheckDone();
}

void HistoryBackupManager::PF_ValidatePurchase() {
    // The button is offered only with entries; a run on an empty journal does nothing.
    if (historyIAP.empty()) return;
    // One entry per call, the newest first: with three entries the run takes index 2.
    _index = static_cast<int>(historyIAP.size()) - 1;
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->SetPopupWait(true);
    const PurchaseHistoryUnit& entry = historyIAP[_index];
    // An entry validated in an earlier run goes straight to the grant. Sending its receipt again
    // could be answered with ReceiptAlreadyUsed, and that branch below deletes the entry before
    // anything is granted.
    if (entry.isSuccessValidate) {
        PF_BuyPackItem();
        return;
    }
    storage::SettingsStore::Device().SetString(CONSTANT_VARIABLE::pref_placementPlayfab, "ValidateGooglePlayPurchase");
    // The answer may come after this object is gone or the list has changed, so the callbacks hold
    // a handle and a copy of the id, not `this` or the reference `entry`.
    engine::Handle<HistoryBackupManager> self(this);
    const std::string orderID = entry.orderID;
    backend::Client().ValidateGooglePlayPurchase(
        backend::ValidateGooglePlayPurchaseRequest{.currencyCode = entry.currencyCode,
                                                   .purchasePrice = static_cast<int>(entry.purchasePrice),
                                                   .receiptJson = entry.receiptJSON,
                                                   .signature = entry.signature},
        [self, orderID](const backend::ValidateGooglePlayPurchaseResult&) {
            HistoryBackupManager* live = self.Get();
            if (!live) return;
            PurchaseHistoryUnit* accepted = live->RunEntry(orderID);
            // The entry left the list while the request was under way: there is nothing to grant,
            // but the overlay still has to go and the caller still has to hear of the end.
            if (!accepted) {
                if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
                live->CheckDone();
                return;
            }
            // The grant was already recorded, so only the finishing steps remain.
            if (accepted->isSuccessFunctionPack) {
                live->FinishPurchase(orderID);
                return;
            }
            accepted->isSuccessValidate = true;
            // Saved before the grant is asked for, so that a failed grant is retried without validating again.
            live->SaveHistoryIAP();
            // Takes its entry from _index, which the RunEntry call above has just set.
            live->PF_BuyPackItem();
        },
        [self, orderID](const backend::BackendError& error) {
            HistoryBackupManager* live = self.Get();
            if (!live) return;
            // These two answers are final for the receipt, so the entry is removed and the shorter
            // list saved. Any other error keeps the entry for another run.
            if (error.errorCode == backend::BackendError::InvalidReceipt ||
                error.errorCode == backend::BackendError::ReceiptAlreadyUsed) {
                live->RemoveEntry(orderID);
                ShowMessage("Terjadi kesalahan saat validasi : " + error.errorCodeName);
                live->SaveHistoryIAP();
            } else {
                ShowMessage(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
            }
            live->CheckDone();
        });
}

void HistoryBackupManager::PF_BuyPackItem() {
    if (_index < 0 || _index >= static_cast<int>(historyIAP.size())) return;
    const PurchaseHistoryUnit& entry = historyIAP[_index];
    // A plain, case-sensitive search: "starter_pack" counts as a starter item, "Starter_pack" does
    // not.
    const bool starter = entry.itemID.find("starter") != std::string::npos;
    // The server grants only an order it validated, once: the call names the order.
    const Json parameter{{"starterPack", starter},
                         {"starterPVersion", DataCenter::shopData.starterPackVersion},
                         {"orderID", entry.orderID},
                         {"itemID", entry.itemID}};
    engine::Handle<HistoryBackupManager> self(this);
    const std::string orderID = entry.orderID;
    LegacyCloudScript::Execute(
        parameter,
        [self, orderID, starter](const CloudScriptResponModel&) {
            // Stands outside the check for the live object because the player's data is static:
            // the version has to be recorded even if this component is gone by then.
            if (starter) DataCenter::playerInfo.playerShopData.starterPackVersion = DataCenter::shopData.starterPackVersion;
            if (HistoryBackupManager* live = self.Get()) {
                // The flag is set in memory only; FinishPurchase then removes the entry and saves
                // the list.
                if (PurchaseHistoryUnit* granted = live->RunEntry(orderID)) granted->isSuccessFunctionPack = true;
                live->FinishPurchase(orderID);
            }
        },
        [self](const CloudScriptFailure& failure) {
            // The entry stays in the list with isSuccessValidate set, so the next run that picks
            // it asks only for the grant. The caller is told first and the message comes after,
            // whereas a failed validation shows its message first.
            if (HistoryBackupManager* live = self.Get()) live->CheckDone();
            switch (failure.kind) {
            // The number in the message tells the kinds of failure apart: 1 for a refusal, 2 for a
            // script error or an unreadable answer, 3 for a failed call.
            case CloudScriptFailure::Kind::Refused: ShowMessage(PackFailure(1)); break;
            case CloudScriptFailure::Kind::ScriptError:
            case CloudScriptFailure::Kind::Unreadable: ShowMessage(PackFailure(2)); break;
            case CloudScriptFailure::Kind::Api: ShowMessage(PackFailure(3)); break;
            }
        });
}

void HistoryBackupManager::FB_PurchaseHistory() {
    // Works on _index rather than an id, so it has to run while the entry is still in the list.
    if (_index < 0 || _index >= static_cast<int>(historyIAP.size())) return;
    const PurchaseHistoryUnit& entry = historyIAP[_index];
    const IAPHistory body{.playerID = DataCenter::playerInfo.playfabID,
                          .email = DataCenter::playerInfo.playerEmail,
                          .itemCode = entry.itemID,
                          .receiptJSON = entry.receiptJSON};
    const std::string& url = DataCenter::urlDefinition.URL_IAPHistory;
    if (url.empty()) {
        engine::Log::Warning("Purchase journal: no URL_IAPHistory; the finished purchase is not reported");
        return;
    }
    // The body is turned into text here, so the entry can be erased right after. No callback is
    // given: the purchase is finished whether or not the report arrives.
    net::HttpClient::Main().PostJson(url, Json(body).dump());
}
