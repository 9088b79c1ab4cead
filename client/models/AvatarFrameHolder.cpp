/*
 * Keeps loaded profile assets by code and hands them back to the catalogue in one sweep.
 */
#include "client/models/AvatarFrameHolder.hpp"

#include "platform/content/ContentCatalog.hpp"

void AvatarFrameHolder::AddFrame(int code, std::shared_ptr<const ItemProfileContent> asset) {
    // A null asset takes no entry, so a later successful load can still fill the code.
    if (asset) frameProfiles.emplace(code, std::move(asset));
}

void AvatarFrameHolder::AddAvatar(int code, std::shared_ptr<const AvatarProfileContent> asset) {
    if (asset) avatarProfiles.emplace(code, std::move(asset));
}

void AvatarFrameHolder::ReleaseAllContent() {
    auto& catalog = content::ContentCatalog::Main();
    // Release comes before clear(), because the maps supply the pointers being released.
    for (const auto& [code, asset] : frameProfiles) catalog.ReleaseAsset(asset.get());
    for (const auto& [code, asset] : avatarProfiles) catalog.ReleaseAsset(asset.get());
    frameProfiles.clear();
    avatarProfiles.clear();
}
