#pragma once
// The prize tab (HADIAHKU): what the player has won and not yet turned into
// value, read from the inventory. The two cashback ticket containers have a
// fixed row each; ticket vouchers ("VoucherTicket") get a card that opens the
// container directly; every other "Voucher" class a card that opens its
// redeem form. Refreshes are throttled by TemporaryData::delay_GetPrizeInventory.
#include <optional>
#include <vector>

#include "platform/backend/ItemInstance.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
class Toggle;
} // namespace ui
class CashBackTicketDisplayer;

class HadiahManager : public engine::Component {
public:
    static constexpr const char* kGoldenCashback = "c_golden_ticket_cashback";
    static constexpr const char* kSilverCashback = "c_silver_ticket_cashback";

    engine::Handle<engine::Transform> parentContentHadiah;
    /// The ticket-voucher card and the redeem-form card.
    std::optional<engine::Prefab> prefabVoucherTiket, prefabVoucherPulsa;
    engine::Handle<ui::Toggle> btnHistory;
    engine::Handle<engine::GameObject> historyPanel;
    engine::Handle<engine::GameObject> objLoading, objZonk;
    engine::Handle<ui::Text> txtInfoGetData;
    engine::Handle<CashBackTicketDisplayer> itemCashbackGolden, itemCashbackSilver;

    bool _onGetInven = false;
    std::optional<std::vector<backend::ItemInstance>> _inventoryContent;

    void OnEnable() override;
    void Start() override;

    void ButtonActionRefresh();
    void UpdateInventory();
    void PF_GetInventory();
    void SetContentInventory();
};
