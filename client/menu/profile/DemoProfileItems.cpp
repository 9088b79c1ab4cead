/*
 * Builds the demo avatars and frames for the item codes 0 to 6 and registers them with a
 * catalogue. Both builders make a fresh list on each call, and the registration takes each key
 * from the item code through DataCenter, so one code ties together the icon name, the key and the
 * experience needed.
 */
#include "client/menu/profile/DemoProfileItems.hpp"

#include <string>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"

namespace {
// Also sizes kFrameRequire: raising it without adding thresholds would give the new frames 0, open
// to everyone.
constexpr int kItemCount = 7;
// Tier experience each frame needs; the first three are open to everyone.
constexpr int kFrameRequire[kItemCount] = {0, 0, 0, 200, 500, 1000, 2000};
} // namespace

std::vector<AvatarProfileContent> DemoProfileAvatars() {
    std::vector<AvatarProfileContent> avatars;
    for (int code = 0; code < kItemCount; ++code)
        avatars.push_back(AvatarProfileContent{.itemCode = code, .itemIcon = {"avatar_" + std::to_string(code)}});
    return avatars;
}

std::vector<ItemProfileContent> DemoProfileFrames() {
    std::vector<ItemProfileContent> frames;
    for (int code = 0; code < kItemCount; ++code) {
        ItemProfileContent frame;
        frame.itemName = "Bingkai " + std::to_string(code);
        frame.itemCode = code;
        frame.itemIcon = {"frame_" + std::to_string(code)};
        frame.requireUnlock = kFrameRequire[code];
        // Code 4 needs 500, so its text names 500; code 2 needs 0 and gets the text for everyone.
        frame.itemInfo = frame.requireUnlock > 0 ? fmt::format("Bingkai khusus untuk pemain dengan {} Tier EXP.", frame.requireUnlock)
                                                 : "Bingkai untuk semua pemain.";
        if (frame.requireUnlock > 0)
            frame.requireInfo = fmt::format("Bingkai ini terbuka setelah kamu mencapai {} Tier EXP.", frame.requireUnlock);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void RegisterDemoProfileItems(content::ContentCatalog& assets) {
    for (const AvatarProfileContent& avatar : DemoProfileAvatars())
        assets.RegisterDataAsset(DataCenter::GetAvatarProfileID(avatar.itemCode), avatar);
    for (const ItemProfileContent& frame : DemoProfileFrames())
        assets.RegisterDataAsset(DataCenter::GetFrameProfileID(frame.itemCode), frame);
}
