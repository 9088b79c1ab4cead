#pragma once
// The demo title's avatars and frames: registered as content assets under
// "profileItem_avatar<N>" and "profileItem_frame<N>", and the rows of the
// personalisation editor's two grids (all but avatar 0, the default). The
// higher frames open with tier experience ("tierExp").
#include <vector>

#include "client/models/AvatarProfileContent.hpp"
#include "client/models/ItemProfileContent.hpp"

namespace content {
class ContentCatalog;
}

std::vector<AvatarProfileContent> DemoProfileAvatars();
std::vector<ItemProfileContent> DemoProfileFrames();
/// Registers every demo avatar and frame under its key.
void RegisterDemoProfileItems(content::ContentCatalog& assets);
