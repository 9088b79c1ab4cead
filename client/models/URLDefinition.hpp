#pragma once
// Title data "urlDefinition": the program's own web endpoints. URL_ACCESSKEY is
// a credential, not an address: never log it.
#include <string>

struct URLDefinition {
    std::string URL_GetLocation;
    std::string URL_SendingSurvey;
    std::string URL_UpdateNoHP;
    std::string URL_GetHistoryVoucher;
    std::string URL_VoucherRedeem;
    std::string URL_VoucherRedeemV2;
    std::string URL_IAPHistory;
    std::string URL_LogAssetError;
    std::string URL_KOMIK;
    std::string URL_PRIVACY;
    std::string URL_EULA;
    std::string URL_TNC;
    std::string URL_DOWNLOADPROFILE;
    std::string URL_UPLOADPROFILE;
    std::string URL_ACCESSKEY;
    std::string URL_FIREBASE_RTDB;
    std::string URL_RewardedCampaign;

    /// The redeem form address: V2 unless it is empty.
    const std::string& GetVoucherRedeemUrl() const;
    /// Every member but the access key, for debug output.
    std::string ToDebugString() const;
};
