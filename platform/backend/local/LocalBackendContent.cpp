/*
 * Turns the JSON files of the backend folder into one LocalBackendContent value and then answers
 * look-ups and edits on it. Load reads title data, then catalogues, then players, then the
 * optional matches. The order matters because a demo player's inventory is resolved against the
 * catalogues already read. Each reader throws on bad data; ReadSection turns the exception into an
 * error text naming the file, and Load then gives up the whole content. Title-data values stay
 * JSON text, so the address edits and look-ups parse a value anew on each call and write it back
 * as text.
 */
#include "platform/backend/local/LocalBackendContent.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/backend/BackendJson.hpp"

#ifndef ZELTO_SOURCE_CONTENT_DIR
#define ZELTO_SOURCE_CONTENT_DIR ""
#endif

namespace backend {

namespace fs = std::filesystem;

namespace {

// Writes `out` only after the whole text has parsed, so a failed read leaves the caller's value as
// it was. `error` may be null; the result alone then tells of the failure.
bool ReadJsonFile(const fs::path& path, Json& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fmt::format("{}: cannot be read", path.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    Json parsed = jsonrecord::ParseJson(text.str(), &why);
    if (parsed.is_discarded()) {
        if (error) *error = fmt::format("{}: not valid JSON ({})", path.string(), why);
        return false;
    }
    out = std::move(parsed);
    return true;
}

// Data values may be written as JSON text or, for readability, as plain JSON.
std::string AsJsonText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// An absent or null member adds nothing, while any other non-object is refused. A value written as
// {"a": 1} is stored as the text {"a":1}, and one written as a string is taken as it stands,
// without quotes around it.
void ReadDataMap(const Json& j, const char* member, OrderedMap<UserDataRecord>& out) {
    auto it = j.find(member);
    if (it == j.end() || it->is_null()) return;
    jsonrecord::RequireObject(*it, member);
    for (auto e = it->begin(); e != it->end(); ++e) out.Set(e.key(), UserDataRecord{AsJsonText(e.value()), {}, "Private"});
}

// Shared by demo players and the new-account template, so it touches only currencies and recharge
// rules. Absent or null members leave the player's maps alone, and a rule lacking one of its
// numbers gets 0 for it.
void ReadWallet(const Json& j, LocalPlayerState& player) {
    if (auto it = j.find("virtualCurrency"); it != j.end() && !it->is_null())
        player.virtualCurrency = it->get<OrderedMap<int>>();
    if (auto it = j.find("rechargeTimes"); it != j.end() && !it->is_null()) {
        jsonrecord::RequireObject(*it, "rechargeTimes");
        for (auto e = it->begin(); e != it->end(); ++e) {
            LocalRecharge rule;
            rule.rechargeMax = e.value().value("rechargeMax", 0);
            rule.rechargePeriodSeconds = e.value().value("rechargePeriodSeconds", 0);
            player.recharge.Set(e.key(), rule);
        }
    }
}

// Throws instead of returning a partly read player. `content` must already hold its catalogues,
// since each inventory entry is looked up there.
LocalPlayerState ReadPlayer(const Json& j, const LocalBackendContent& content) {
    jsonrecord::RequireObject(j, "player");
    LocalPlayerState player;
    player.playFabId = j.value("playFabId", "");
    // Checked first because the messages of the later errors identify the player by this id.
    if (player.playFabId.empty()) throw JsonRecordError("player: playFabId is missing");
    if (auto it = j.find("credentials"); it != j.end() && !it->is_null()) {
        // Each member maps a credential kind to a list, so one kind with two values gives the
        // player two credentials.
        jsonrecord::RequireObject(*it, "credentials");
        for (auto c = it->begin(); c != it->end(); ++c)
            for (const auto& value : c.value()) player.credentials.push_back({c.key(), value.get<std::string>()});
    }
    if (auto it = j.find("profile"); it != j.end()) {
        std::string why;
        if (!jsonrecord::FromJson(*it, player.profile, &why)) throw JsonRecordError(player.playFabId + ": " + why);
    }
    ReadDataMap(j, "userData", player.userData);
    ReadDataMap(j, "readOnlyData", player.readOnlyData);
    ReadWallet(j, player);
    if (auto it = j.find("inventory"); it != j.end() && !it->is_null()) {
        for (const auto& entry : *it) {
            ItemInstance item;
            item.itemId = entry.value("itemId", "");
            item.catalogVersion = entry.value("catalogVersion", "");
            // An entry without a catalogue version is looked up in the primary catalogue, as
            // FindItem treats an empty version like none.
            const CatalogItem* catalogItem = content.FindItem(item.catalogVersion, item.itemId);
            if (!catalogItem)
                throw JsonRecordError(fmt::format("{}: inventory item {} is not in catalogue \"{}\"", player.playFabId,
                                                  item.itemId, item.catalogVersion));
            // Class and display name come from the catalogue, so the players file cannot disagree
            // with it.
            item.itemClass = catalogItem->itemClass;
            item.displayName = catalogItem->displayName;
            // The entry's own count wins, so a partly used item can be described. Otherwise a
            // consumable starts with the catalogue's usage count, and a durable item keeps no
            // count at all.
            if (entry.contains("remainingUses")) item.remainingUses = entry["remainingUses"].get<int>();
            else if (catalogItem->consumable) item.remainingUses = catalogItem->consumable->usageCount;
            // A text that does not parse as a date fails the load, because dropping it would turn
            // an expiring item into a permanent one. A value that is not a string counts as no
            // expiration.
            if (auto expiry = entry.find("expiration"); expiry != entry.end() && expiry->is_string()) {
                item.expiration = engine::DateTime::ParseIso8601(expiry->get<std::string>());
                if (!item.expiration)
                    throw JsonRecordError(fmt::format("{}: inventory item {} has an unreadable expiration", player.playFabId,
                                                      item.itemId));
            }
            player.inventory.push_back(std::move(item));
        }
    }
    if (auto it = j.find("statistics"); it != j.end() && !it->is_null())
        for (auto s = it->begin(); s != it->end(); ++s) player.statistics.push_back({s.key(), s.value().get<int>(), 0});
    if (auto it = j.find("friends"); it != j.end() && !it->is_null())
        player.friends = it->get<std::vector<std::string>>();
    return player;
}

template <class Fn>
bool ReadSection(const fs::path& path, std::string* error, Fn&& read) {
    // Type errors thrown by the JSON library inside `read` are caught here as well, so readers may
    // use get and at without checks of their own. What `read` has stored before throwing stays
    // there; Load copes by discarding the whole content.
    Json j;
    if (!ReadJsonFile(path, j, error)) return false;
    try {
        read(j);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = fmt::format("{}: {}", path.string(), e.what());
        return false;
    }
}

// An empty path is refused first, because appending to it would give a path relative to the
// working directory. The error_code overload makes an unreadable folder count as "no" instead of
// throwing.
bool HoldsBackendContent(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / "backend" / "title-data.json", ec);
}

} // namespace

std::optional<std::string> LocalBackendContent::FindContentDir(const std::string& explicitDir) {
    // An explicit folder is final: when it holds no content the search ends with none, so a
    // mistyped path cannot silently pick up other content. It is returned as written, unlike the
    // candidates below, which are canonicalized.
    if (!explicitDir.empty()) return HoldsBackendContent(explicitDir) ? std::optional(explicitDir) : std::nullopt;
    std::vector<fs::path> candidates;
    // A folder named by the environment is only the first candidate; the search goes on when it
    // holds no content.
    if (const char* env = std::getenv("ZELTO_CONTENT_DIR"); env && *env) candidates.emplace_back(env);
    std::error_code ec;
    // This link exists on Linux. Where it cannot be read, `ec` is set and the two candidates
    // beside the executable are left out.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For an executable /a/build/bin/app these are /a/build/content and then /a/content.
        candidates.push_back(exe.parent_path() / ".." / "content");
        candidates.push_back(exe.parent_path() / ".." / ".." / "content");
    }
    candidates.emplace_back(ZELTO_SOURCE_CONTENT_DIR);
    for (const auto& dir : candidates)
        if (HoldsBackendContent(dir)) return fs::weakly_canonical(dir, ec).string();
    return std::nullopt;
}

std::optional<LocalBackendContent> LocalBackendContent::Load(const std::string& contentDir, std::string* error) {
    const fs::path dir = fs::path(contentDir) / "backend";
    LocalBackendContent content;
    // `ok` chains the sections: after the first failure no later file is read, so `error` keeps
    // describing the file that failed first.
    bool ok = ReadSection(dir / "title-data.json", error, [&](const Json& j) {
        jsonrecord::RequireObject(j, "title data");
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Title data travels as JSON text: refuse what the client could not parse.
            if (!it.value().is_string()) throw JsonRecordError("key \"" + it.key() + "\" must hold JSON text (a string)");
            const auto& text = it.value().get_ref<const std::string&>();
            // The parse is only a test; the text is stored exactly as written, including its
            // spacing.
            if (jsonrecord::ParseJson(text).is_discarded())
                throw JsonRecordError("key \"" + it.key() + "\" holds text that is not JSON");
            content.titleData.Set(it.key(), text);
        }
    });
    ok = ok && ReadSection(dir / "catalogs.json", error, [&](const Json& j) {
        jsonrecord::RequireObject(j, "catalogs file");
        content.primaryCatalogVersion = j.value("primaryCatalogVersion", "");
        const Json& catalogs = j.at("catalogs");
        jsonrecord::RequireObject(catalogs, "catalogs");
        for (auto it = catalogs.begin(); it != catalogs.end(); ++it) {
            std::vector<CatalogItem> items;
            // The entry is copied because its customData may be rewritten below. The file may hold
            // customData as a plain object; it becomes text before the item is read, and users
            // such as DoPurchaseItem parse it again.
            for (Json entry : it.value()) {
                if (entry.contains("customData") && !entry["customData"].is_string())
                    entry["customData"] = entry["customData"].dump();
                CatalogItem item;
                std::string why;
                if (!jsonrecord::FromJson(entry, item, &why))
                    throw JsonRecordError("catalogue \"" + it.key() + "\": " + why);
                // The key the catalogue stands under decides the version, whatever the item itself
                // says, so FindItem can find the item again by its own catalogVersion.
                item.catalogVersion = it.key();
                items.push_back(std::move(item));
            }
            content.catalogs.Set(it.key(), std::move(items));
        }
        // Having no primary catalogue is allowed, but naming one that does not exist fails here
        // instead of in later look-ups.
        if (!content.primaryCatalogVersion.empty() && !content.catalogs.ContainsKey(content.primaryCatalogVersion))
            throw JsonRecordError("primaryCatalogVersion \"" + content.primaryCatalogVersion + "\" is not a catalogue");
    });
    ok = ok && ReadSection(dir / "players.json", error, [&](const Json& j) {
        jsonrecord::RequireObject(j, "players file");
        if (auto it = j.find("newPlayer"); it != j.end()) ReadWallet(*it, content.newPlayer);
        if (auto it = j.find("players"); it != j.end())
            for (const auto& entry : *it) content.demoPlayers.push_back(ReadPlayer(entry, content));
    });
    std::error_code ec;
    // Only absence is tolerated: a matches file that exists but cannot be read or understood fails
    // the load like the others.
    if (ok && fs::exists(dir / "matches.json", ec)) {
        ok = ReadSection(dir / "matches.json", error, [&](const Json& j) {
            jsonrecord::RequireObject(j, "matches file");
            if (auto it = j.find("recentScores"); it != j.end() && !it->is_null())
                content.recentScores = it->get<OrderedMap<std::vector<int>>>();
            if (auto it = j.find("defaultRecentScores"); it != j.end() && !it->is_null())
                content.defaultRecentScores = it->get<std::vector<int>>();
        });
    }
    if (!ok) return std::nullopt;
    return content;
}

namespace {

// Returns a view into `url`, so the text must outlive the result. After the scheme,
// cdn.test:8080/a gives cdn.test; a text without a scheme gives an empty host, which matches no
// suffix test.
std::string_view HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    url.remove_prefix(scheme + 3);
    return url.substr(0, url.find_first_of(":/"));
}

// Rewrites the title-data value `key` through `edit`, when it is there and parses.
template <class Fn>
void EditTitleData(OrderedMap<std::string>& titleData, const std::string& key, Fn&& edit) {
    const std::string* text = titleData.Find(key);
    if (!text) return;
    Json value = jsonrecord::ParseJson(*text);
    if (value.is_discarded() || !value.is_object()) return;
    // `edit` reports whether it changed anything. If not, the stored text keeps its original
    // formatting; otherwise it is replaced by the compact dump.
    if (edit(value)) titleData.Set(key, value.dump());
}

} // namespace

void LocalBackendContent::PointAtLocalHosts(std::string_view webBaseUrl, std::string_view bundlesUrl) {
    static constexpr std::string_view kPlaceholder = "http://127.0.0.1:0";
    if (!webBaseUrl.empty()) {
        EditTitleData(titleData, "urlDefinition", [&](Json& urls) {
            bool changed = false;
            for (auto& [name, url] : urls.items()) {
                if (!url.is_string()) continue;
                const std::string& text = url.get_ref<const std::string&>();
                // The slash belongs to the test, so that only port 0 matches and not a longer port
                // number beginning with 0.
                if (!text.starts_with(std::string(kPlaceholder) + "/")) continue;
                // The remainder keeps its leading slash, so `webBaseUrl` must come without one at
                // its end. The new string is complete before it replaces the value that `text`
                // refers to.
                url = std::string(webBaseUrl) + text.substr(kPlaceholder.size());
                changed = true;
            }
            return changed;
        });
    }
    // Done even when the web server is off, since bundle hosts do not depend on `webBaseUrl`. Only
    // hosts ending in ".test" are replaced; real hosts in the same list stay.
    EditTitleData(titleData, "constantVariable", [&](Json& config) {
        auto hosts = config.find("baseBundleURL");
        if (hosts == config.end() || !hosts->is_array()) return false;
        bool changed = false;
        for (auto& host : *hosts) {
            if (!host.is_string() || !HostOf(host.get_ref<const std::string&>()).ends_with(".test")) continue;
            host = std::string(bundlesUrl);
            changed = true;
        }
        return changed;
    });
}

// Parses the stored text on every call, so it sees what PointAtLocalHosts and SetUrlDefinition
// have written.
std::string LocalBackendContent::UrlDefinition(std::string_view name) const {
    const std::string* text = titleData.Find("urlDefinition");
    if (!text) return {};
    const Json urls = jsonrecord::ParseJson(*text);
    if (!urls.is_object()) return {};
    const auto it = urls.find(name);
    return it != urls.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void LocalBackendContent::SetUrlDefinition(std::string_view name, std::string_view value) {
    // Adds the member when it is absent, and always reports a change so that the text is written
    // back.
    EditTitleData(titleData, "urlDefinition", [&](Json& urls) {
        urls[std::string(name)] = std::string(value);
        return true;
    });
}

const CatalogItem* LocalBackendContent::FindItem(const std::optional<std::string>& catalogVersion,
                                                std::string_view itemId) const {
    // An empty version means the primary catalogue, just like none; an unknown version finds
    // nothing and does not fall back. The returned pointer leads into `catalogs` and is valid only
    // while these are left unchanged.
    const std::string& version = catalogVersion && !catalogVersion->empty() ? *catalogVersion : primaryCatalogVersion;
    const auto* items = catalogs.Find(version);
    if (!items) return nullptr;
    for (const auto& item : *items) if (item.itemId == itemId) return &item;
    return nullptr;
}

const CatalogItem* LocalBackendContent::FindItemAnywhere(std::string_view itemId) const {
    if (const CatalogItem* item = FindItem(std::nullopt, itemId)) return item;
    // Reached when the primary catalogue lacks the item. With the same id in several other
    // catalogues, the first one in map order wins.
    for (const auto& [version, items] : catalogs)
        for (const auto& item : items) if (item.itemId == itemId) return &item;
    return nullptr;
}

} // namespace backend
