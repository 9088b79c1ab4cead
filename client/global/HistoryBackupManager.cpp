#include "client/global/HistoryBackupManager.hpp"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <optional>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/NrbfReader.hpp"
#include "platform/services/NrbfWriter.hpp"
#include "platform/storage/DataFiles.hpp"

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
    PurchaseHistoryUnit u;
    auto text = [&](const char* name, std::string& out) {
        const NrbfValue* v = record.Find(name);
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
    if (!flag("isSuccessValidate", u.isSuccessValidate) || !flag("isSuccessFunctionPack", u.isSuccessFunctionPack) ||
        !text("writeTime", u.writeTime) || !text("itemID", u.itemID) || !text("currencyCode", u.currencyCode) ||
        !text("receiptJSON", u.receiptJSON) || !text("signature", u.signature) || !text("orderID", u.orderID))
        return std::nullopt;
    return u;
}

// writeTime in the journal's own form, or in ISO 8601 (an offset or "Z" is
// taken to the device's local time); none for anything else.
std::optional<engine::DateTime> ParseWriteTime(const std::string& text) {
    if (auto t = engine::DateTime::ParseExact(text, CONSTANT_VARIABLE::DateStringFormat, engine::DateTimeKind::Local))
        return t;
    auto iso = engine::DateTime::ParseIso8601(text);
    if (!iso) return std::nullopt;
    if (iso->Kind() == engine::DateTimeKind::Utc) return engine::DeviceClock::ToLocal(*iso);
    return iso->WithKind(engine::DateTimeKind::Local);
}

} // namespace

HistoryBackupManager::HistoryBackupManager() { DefineInvokable(kSaveMethod, [this] { SaveHistoryIAP(); }); }

void HistoryBackupManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void HistoryBackupManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void HistoryBackupManager::LoadHistoryIAP() {
    // This load decides what is saved next; an earlier load's pending save must not write over a refused file.
    const std::string path = JournalPath();
    if (!storage::DataFiles::Exists(path)) return;
    // This load decides what the file holds: an earlier load's save is dropped.
    CancelInvoke(kSaveMethod);

    std::error_code ec;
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
    const engine::DateTime now = engine::DeviceClock::Now();
    const auto before = historyIAP.size();
    std::erase_if(historyIAP, [&](const PurchaseHistoryUnit& u) {
        const auto written = ParseWriteTime(u.writeTime);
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
    return std::any_of(historyIAP.begin(), historyIAP.end(),
                       [&](const PurchaseHistoryUnit& u) { return u.orderID == orderID; });
}

HistoryBackupManager::AddResult HistoryBackupManager::AddHistoryIAP(PurchaseHistoryUnit unit) {
    // Some store test purchases carry no order id; those cannot be told apart, so they are not checked.
    if (!unit.orderID.empty() && ContainOrderID(unit.orderID)) {
        engine::Log::Info("Purchase journal: order already recorded");
        return AddResult::AlreadyRecorded;
    }
    unit.writeTime = engine::DeviceClock::Now().ToString(CONSTANT_VARIABLE::DateStringFormat);
    historyIAP.push_back(std::move(unit));
    return SaveHistoryIAP() ? AddResult::Saved : AddResult::InMemoryOnly;
}
