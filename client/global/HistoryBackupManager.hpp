#pragma once
// The device's journal of store purchases that are paid but not yet validated
// or granted, kept in "/Log_IAP.xbn" in the app's data folder so that a
// purchase survives the app dying before the server has granted it. Lives for
// the whole run; one copy only.
#include <functional>
#include <string>
#include <vector>

#include "client/models/PurchaseHistoryUnit.hpp"
#include "platform/engine/Component.hpp"

class HistoryBackupManager : public engine::Component {
public:
    /// The live journal: the first one created; empty once it is destroyed.
    static engine::Handle<HistoryBackupManager> Instance;

    /// The journal in memory, in file order.
    std::vector<PurchaseHistoryUnit> historyIAP;
    /// Runs with the entry's shop code when a purchase has been finished.
    std::function<void(int shopCode)> OnSuccessPurchase;
    /// Runs at the end of every re-validation run, finished or not.
    std::function<void()> OnCheckValidPurchase;
    /// The entry of the run in progress.
    int _index = -1;

    HistoryBackupManager();
    void Awake() override;
    void OnDestroy() override;

    /// Reads the file (when there is one), drops the entries whose writeTime
    /// does not parse or is a whole day old or more, and saves one second of
    /// game time later. An entry is its ten members by name and type, whatever
    /// type name the file gives it. A damaged file leaves the journal as it was
    /// and is not written over by this load; a file holding something else
    /// leaves an empty journal. Returns at once and never fails.
    void LoadHistoryIAP();
    /// Replaces the file in one step with the whole journal. A failure is
    /// logged, the journal stays in memory for the next save and false is returned.
    bool SaveHistoryIAP();
    /// Whether an entry has that store order id.
    bool ContainOrderID(const std::string& orderID) const;
    enum class AddResult {
        Saved,            ///< recorded and on disk
        InMemoryOnly,     ///< recorded, but the file could not be saved (the next save retries)
        AlreadyRecorded,  ///< an entry with that order id is there already; nothing changed
    };
    /// Records a purchase before it is validated: stamps writeTime with the
    /// device's local time, appends it and saves.
    AddResult AddHistoryIAP(PurchaseHistoryUnit unit);

    /// Finishes the last entry: validates its receipt unless that was done,
    /// then asks the server for the pack. A receipt the backend calls invalid
    /// or used is dropped; any other failure keeps the entry for a later run.
    void PF_ValidatePurchase();
    /// Asks the server to grant the pack of entry _index (naming its order).
    void PF_BuyPackItem();
    /// Reports entry _index to URL_IAPHistory; the answer is not read.
    void FB_PurchaseHistory();

private:
    void DropStaleEntries();
    /// The entry of the run, found again by its order id (the journal may have changed meanwhile).
    PurchaseHistoryUnit* RunEntry(const std::string& orderID);
    void FinishPurchase(const std::string& orderID);
    void RemoveEntry(const std::string& orderID);
    void CheckDone();
};
