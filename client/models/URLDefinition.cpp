/*
 * Chooses the redeem form address and renders the endpoint set as one line of text for debug
 * output.
 */
#include "client/models/URLDefinition.hpp"

#include <fmt/format.h>

const std::string& URLDefinition::GetVoucherRedeemUrl() const {
    // Both branches name members, so the reference lives only as long as this object. With both
    // addresses empty the result is an empty string.
    return URL_VoucherRedeemV2.empty() ? URL_VoucherRedeem : URL_VoucherRedeemV2;
}

// Arguments fill the placeholders by position, so a new field needs its label and its argument at
// the same place.
std::string URLDefinition::ToDebugString() const {
    // The access key is a credential: only whether it is set is shown.
    return fmt::format(
        "URL_GetLocation={} URL_SendingSurvey={} URL_UpdateNoHP={} URL_GetHistoryVoucher={} URL_VoucherRedeem={} "
        "URL_VoucherRedeemV2={} URL_IAPHistory={} URL_LogAssetError={} URL_KOMIK={} URL_PRIVACY={} URL_EULA={} "
        "URL_TNC={} URL_DOWNLOADPROFILE={} URL_UPLOADPROFILE={} URL_ACCESSKEY={} URL_FIREBASE_RTDB={} "
        "URL_RewardedCampaign={}",
        URL_GetLocation, URL_SendingSurvey, URL_UpdateNoHP, URL_GetHistoryVoucher, URL_VoucherRedeem,
        URL_VoucherRedeemV2, URL_IAPHistory, URL_LogAssetError, URL_KOMIK, URL_PRIVACY, URL_EULA, URL_TNC,
        URL_DOWNLOADPROFILE, URL_UPLOADPROFILE, URL_ACCESSKEY.empty() ? "(empty)" : "(set)", URL_FIREBASE_RTDB,
        URL_RewardedCampaign);
}
