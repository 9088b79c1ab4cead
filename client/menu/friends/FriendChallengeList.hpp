#pragma once
// The player's challenges, a panel of the FRIENDS tab: one row each, the
// quota text, a refresh behind the request cooldown. The game icons the rows
// load are kept in one dictionary until the menu's release broadcast.
#include <map>
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
}

class FriendChallengeList : public engine::Component {
public:
    /// Icon key -> the loaded game icon; a new one per list, freed by its release.
    static inline std::map<std::string, content::AssetHandle<content::SpriteRef>, std::less<>> assetGameHistory;

    engine::Handle<engine::GameObject> objZonk, panelLoading;
    engine::Prefab prefabChallengeUnit;
    engine::Handle<engine::Transform> listParent;
    engine::Handle<ui::Text> txtChallengeLimit;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void BtnAction_Refresh();
    void BtnAction_Close();
    /// Frees the icons and leaves the release broadcast.
    void ReleaseAsset();

    bool IsLoading() const { return !_flag; }

private:
    void PF_GetChallengeList();

    bool _flag = true;  // no load in flight
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
