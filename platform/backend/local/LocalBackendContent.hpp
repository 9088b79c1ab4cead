#pragma once
// The local backend's fixed data, read from <content>/backend/: title data,
// catalogues and the demo players.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/CatalogItem.hpp"
#include "platform/backend/OrderedMap.hpp"
#include "platform/backend/local/LocalPlayerState.hpp"

namespace backend {

struct LocalBackendContent {
    /// Title data key -> JSON text, in file order.
    OrderedMap<std::string> titleData{};
    /// Catalogue used when a call names none.
    std::string primaryCatalogVersion{};
    OrderedMap<std::vector<CatalogItem>> catalogs{};
    /// Demo accounts; their inventory items carry no instance ids yet.
    std::vector<LocalPlayerState> demoPlayers{};
    /// The wallet and recharge rules of a freshly created account.
    LocalPlayerState newPlayer{};
    /// Scores of recent matches by event id (matches.json, optional): the
    /// match server draws simulated opponents' scores from them.
    OrderedMap<std::vector<int>> recentScores{};
    /// For events without recent scores of their own.
    std::vector<int> defaultRecentScores{};

    /// Reads title-data.json, catalogs.json, players.json and (when present) matches.json under
    /// `contentDir`/backend. On failure `error` names the file and what is wrong.
    static std::optional<LocalBackendContent> Load(const std::string& contentDir, std::string* error);
    /// The content folder: `explicitDir` when not empty, else env ZELTO_CONTENT_DIR,
    /// else <exe dir>/../content, <exe dir>/../../content, else the source tree's.
    /// None when no candidate holds backend/title-data.json.
    static std::optional<std::string> FindContentDir(const std::string& explicitDir);

    /// Points the title data at this machine: the "http://127.0.0.1:0" of
    /// urlDefinition's addresses becomes `webBaseUrl` (when not empty), and the
    /// placeholder hosts (".test") of constantVariable's baseBundleURL become
    /// `bundlesUrl`, so that the content comes from the local folder.
    void PointAtLocalHosts(std::string_view webBaseUrl, std::string_view bundlesUrl);
    /// urlDefinition's text member `name`; empty when it is absent or not a text.
    std::string UrlDefinition(std::string_view name) const;
    /// Sets urlDefinition's member `name` (nothing when urlDefinition is missing or broken).
    void SetUrlDefinition(std::string_view name, std::string_view value);

    /// The item `itemId` of `catalogVersion` (none: the primary catalogue).
    const CatalogItem* FindItem(const std::optional<std::string>& catalogVersion, std::string_view itemId) const;
    /// The item `itemId` in any catalogue, the primary first.
    const CatalogItem* FindItemAnywhere(std::string_view itemId) const;
};

} // namespace backend
