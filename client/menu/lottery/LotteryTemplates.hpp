#pragma once
// The lottery templates, built in code: the coupon screen with its digit
// cells, its information panel, the jackpot and confetti shown after a
// reveal, and the key detail of the match result's key panel.
namespace content {
class TemplateCatalog;
}

namespace lottery_keys {
inline constexpr const char* MainCanvas = "prfLottery_mainCanvas";
inline constexpr const char* DetailInfo = "prfLottery_detailInfo";
inline constexpr const char* Jackpot = "prfLottery_jackpot";
inline constexpr const char* Confetti = "prfLottery_confetti";
inline constexpr const char* DetailKey = "prfLottery_detailKey";
} // namespace lottery_keys

void RegisterLotteryTemplates(content::TemplateCatalog& catalog);
