/*
 * Fills one history row from a voucher record, turning its millisecond timestamp into local text,
 * and shows the row, which is hidden until then.
 */
#include "client/menu/prize/HistoryVoucherUnit.hpp"

#include <cstdlib>

#include "client/menu/prize/PrizeActions.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

std::string HistoryVoucherUnit::RedeemedText(const std::string& consumedMilliseconds) {
    char* end = nullptr;
    const double ms = std::strtod(consumedMilliseconds.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12ab" leaves end short of the
    // string's end and is refused. An empty string needs its own test, because there end equals
    // the end of the text.
    if (consumedMilliseconds.empty() || end != consumedMilliseconds.c_str() + consumedMilliseconds.size()) {
        engine::Log::Warning("A prize history date is not a number: " + consumedMilliseconds);
        return "Diredeem pada -";
    }
    // 90000 ms is 90 s, so 00:01:30 UTC on the first day.
    const engine::DateTime utc = engine::DateTime(1970, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(ms / 1000.0);
    return "Diredeem pada " + engine::DeviceClock::ToLocal(utc).ToString("dd MMMM yyyy - HH:mm:ss");
}

void HistoryVoucherUnit::SetVoucher(const VoucherHistoryUnit& voucher) {
    if (txtVoucherName) txtVoucherName->SetText(prize::Outside(voucher.displayName));
    if (txtVoucherDetail) txtVoucherDetail->SetText(prize::Outside(voucher.voucherType));
    if (txtVoucherDate) txtVoucherDate->SetText(RedeemedText(voucher.consumedDate));
    if (objSuccess) objSuccess->SetActive(voucher.isSent);
    if (objPending) objPending->SetActive(!voucher.isSent);
    gameObject()->SetActive(true);
}
