#pragma once
// Resolved locations of the menu templates.
// Filled once per run after the content check; a member stays empty when its
// template was not found.
#include <optional>
#include <vector>

#include "platform/content/ResourceLocation.hpp"

class AddressLocationMenu {
public:
    static inline std::optional<content::ResourceLocation> locCanvasOnboarding;
    static inline std::optional<content::ResourceLocation> locPrefabAnnouncement;
    static inline std::optional<content::ResourceLocation> locTierPopup;
    static inline std::optional<content::ResourceLocation> locNewbieQuestPanel;
    static inline std::optional<content::ResourceLocation> locDailyReward;
    static inline std::optional<content::ResourceLocation> locSurvey;
    static inline std::optional<content::ResourceLocation> locReferal;
    static inline std::optional<content::ResourceLocation> locCanvasInsuffTicketVerti;
    static inline std::optional<content::ResourceLocation> locCanvasInsuffTicketHori;
    static inline std::optional<content::ResourceLocation> locPrefabTicketSilver;
    static inline std::optional<content::ResourceLocation> locPrefabTicketGolden;
    static inline std::optional<content::ResourceLocation> locPrefabTicketPlatinum;
    static inline std::optional<content::ResourceLocation> locPrefabZeltoCoin;
    static inline std::optional<content::ResourceLocation> locPrefabCanvasNotif;
    static inline std::optional<content::ResourceLocation> locPrefabLotteryCoupon;
    static inline std::optional<content::ResourceLocation> locPrefabRoulette;
    static inline std::optional<content::ResourceLocation> locPrefabMission;
    static inline std::optional<content::ResourceLocation> locPrefabTapJoy;
    static inline std::optional<content::ResourceLocation> locPrefabGameTask;
    static inline std::optional<content::ResourceLocation> locPrefabItemIconReference;
    static inline std::optional<content::ResourceLocation> locUpDownProfile;
    static inline std::optional<content::ResourceLocation> locUpDownHadiah;
    static inline std::optional<content::ResourceLocation> locUpDownShop;
    static inline std::optional<content::ResourceLocation> locUpDownResult;
    static inline std::optional<content::ResourceLocation> locUpDownFriends;
    static inline std::optional<content::ResourceLocation> locPrefabGeneralEventDetail;
    static inline std::optional<content::ResourceLocation> locPrefabSpecialEventDetail;
    static inline std::optional<content::ResourceLocation> locPrefabSubSpecialEvent;
    static inline std::optional<content::ResourceLocation> locPrefabAllGeneralEvent;

    /// One member and the content key whose location it holds.
    struct Slot {
        const char* key;
        std::optional<content::ResourceLocation>* field;
    };
    /// The members filled from the label "lb_globalMenuAsset", by key.
    static const std::vector<Slot>& Slots();
    /// The footer-tab canvases, filled from "lb_upDownContent", in this order.
    static const std::vector<Slot>& UpDownSlots();

    /// Empties every member (a new run in tests).
    static void Reset();
};
