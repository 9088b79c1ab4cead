#pragma once
// One row of the prize history: a claimed voucher, its detail, when it was
// claimed (local time, Indonesian month name) and whether it was sent.
#include "client/models/VoucherHistoryJSON.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}

class HistoryVoucherUnit : public engine::Component {
public:
    engine::Handle<ui::Text> txtVoucherName, txtVoucherDetail, txtVoucherDate;
    engine::Handle<engine::GameObject> objPending, objSuccess;

    void SetVoucher(const VoucherHistoryUnit& voucher);
    /// "Diredeem pada dd MMMM yyyy - HH:mm:ss" of a Unix time in milliseconds.
    static std::string RedeemedText(const std::string& consumedMilliseconds);
};
