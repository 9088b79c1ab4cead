#pragma once
// The artwork of one general event (a content asset under the event's id):
// the card and page icon and the page banner. The missions load it too.
#include "platform/content/SpriteRef.hpp"

struct GeneralEventContent {
    content::SpriteRef iconGameList;
    content::SpriteRef bannerGameDetail;
};
