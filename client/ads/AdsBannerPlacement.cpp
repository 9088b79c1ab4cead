/*
 * Turns a banner placement into a view of a static literal; a value outside the enum gives an
 * empty view.
 */
#include "client/ads/AdsBannerPlacement.hpp"

std::string_view ToString(AdsBannerPlacement placement) {
    switch (placement) {
    case AdsBannerPlacement::MainMenu: return "MainMenu";
    case AdsBannerPlacement::SlotScene: return "SlotScene";
    case AdsBannerPlacement::IslandScene: return "IslandScene";
    }
    return "";
}
