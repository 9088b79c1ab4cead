/*
 * Gives an interstitial placement its name as a static literal, so the returned view never
 * dangles; a value outside the enum gives an empty view.
 */
#include "client/ads/AdsIntersitialPlacement.hpp"

std::string_view ToString(AdsIntersitialPlacement placement) {
    switch (placement) {
    case AdsIntersitialPlacement::MainMenu: return "MainMenu";
    case AdsIntersitialPlacement::PostGame: return "PostGame";
    case AdsIntersitialPlacement::IslandScene: return "IslandScene";
    case AdsIntersitialPlacement::Campaign: return "Campaign";
    }
    return "";
}
