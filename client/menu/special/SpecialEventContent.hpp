#pragma once
// The artwork of the special events, content assets loaded by key: one per
// special event (its home banner and category banner, under specialEventID)
// and one per sub-event (under its event id), which adds the sub-event page's
// icon and its rules-and-prizes template to a general event's artwork.
#include <string>

#include "client/menu/event/GeneralEventContent.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Prefab.hpp"

struct SpecialEventAssetContent {
    content::SpriteRef iconEventList;
    content::SpriteRef bannerEventCategory;
};

struct SpecialEventContent : GeneralEventContent {
    content::SpriteRef iconGameDetail;
    /// Its objects are named like the template; the page keeps one by name.
    engine::Prefab rulePrizeContent;
    std::string leaderboardContent;
};
