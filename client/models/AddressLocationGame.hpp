#pragma once
// Resolved locations of the in-match templates.
// Filled once per run after the content check; a member stays empty when its
// template was not found.
#include <optional>
#include <vector>

#include "platform/content/ResourceLocation.hpp"

class AddressLocationGame {
public:
    static inline std::optional<content::ResourceLocation> locPrefabPauseHorizontal;
    static inline std::optional<content::ResourceLocation> locPrefabPauseVertical;
    static inline std::optional<content::ResourceLocation> locMatchResDuelVerti;
    static inline std::optional<content::ResourceLocation> locMatchResDuelHori;
    static inline std::optional<content::ResourceLocation> locMatchResRumbleVerti;
    static inline std::optional<content::ResourceLocation> locMatchResRumbleHori;
    static inline std::optional<content::ResourceLocation> locMatchResPracticeVerti;
    static inline std::optional<content::ResourceLocation> locMatchResPracticeHori;
    static inline std::optional<content::ResourceLocation> locMatchResGameTaskVerti;
    static inline std::optional<content::ResourceLocation> locMatchResGameTaskHori;
    static inline std::optional<content::ResourceLocation> locPrefabJackpotHoritonal;
    static inline std::optional<content::ResourceLocation> locPrefabJackpotVerti;
    static inline std::optional<content::ResourceLocation> locPrefabComboScoreHorizontal;
    static inline std::optional<content::ResourceLocation> locPrefabComboScoreVertical;
    static inline std::optional<content::ResourceLocation> locPrefabComboEffect;
    static inline std::optional<content::ResourceLocation> locPrefabBBrandVertical;
    static inline std::optional<content::ResourceLocation> locPrefabBBrandHorizontal;
    static inline std::optional<content::ResourceLocation> locPrefabBCampaignGame;
    static inline std::optional<content::ResourceLocation> locPrefabMatchWaitVerti;
    static inline std::optional<content::ResourceLocation> locPrefabMatchWaitHori;
    static inline std::optional<content::ResourceLocation> locCanvasRaidIsland;

    /// One member and the content key whose location it holds.
    struct Slot {
        const char* key;
        std::optional<content::ResourceLocation>* field;
    };
    /// The members filled from the label "lb_globalGameAsset", by key.
    static const std::vector<Slot>& Slots();

    /// Empties every member (a new run in tests).
    static void Reset();
};
