/*
 * Builds the id-to-icon table from a content template's settings and keeps one holder of it for
 * the whole run. The factory given to the catalog creates the object, adds the component and then
 * fills its rows; lookups scan those rows in memory. Unreadable settings cost rows, not the
 * object, which is then simply left with an empty table.
 */
#include "client/global/ItemIconReferenceManager.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

engine::Handle<ItemIconReferenceManager> ItemIconReferenceManager::Instance;

void ItemIconReferenceManager::Awake() {
    if (ItemIconReferenceManager* live = Instance.Get(); live && live != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ItemIconReferenceManager::OnDestroy() {
    // A destroyed duplicate comes through here too; the comparison keeps it from clearing the
    // handle of the first lookup.
    if (Instance.Get() == this) Instance.Reset();
}

std::optional<content::SpriteRef> ItemIconReferenceManager::GetItemIcon(std::string_view itemId) const {
    for (const ItemIconReference& row : iconReference)
        if (row.itemId == itemId) return row.itemIcon;
    return std::nullopt;
}

namespace {

// The rows of the template's settings; a row without a text id or icon is logged and skipped.
std::vector<ItemIconReference> ReadRows(const content::BundleArchive& data) {
    std::vector<ItemIconReference> rows;
    Json settings;
    std::string error;
    if (!data.ReadSettings(ItemIconReferenceManager::kTemplateKey, settings, &error)) {
        engine::Log::Warning(std::string("ItemIconReferenceManager: no rows, ") + error);
        return rows;
    }
    const auto list = settings.find("iconReference");
    if (list == settings.end() || !list->is_array()) {
        engine::Log::Warning("ItemIconReferenceManager: the settings hold no \"iconReference\" list");
        return rows;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& row = (*list)[i];
        const auto id = row.is_object() ? row.find("itemId") : row.end();
        const auto icon = row.is_object() ? row.find("itemIcon") : row.end();
        // The order of the tests matters: each iterator is compared with end() before it is
        // dereferenced. A row such as {"itemId": 7, "itemIcon": "a"} is skipped because its id is
        // a number, while empty texts pass.
        if (!row.is_object() || id == row.end() || !id->is_string() || icon == row.end() || !icon->is_string()) {
            engine::Log::Warning("ItemIconReferenceManager: row " + std::to_string(i) + " is not {itemId, itemIcon} texts");
            continue;
        }
        rows.push_back({id->get<std::string>(), content::SpriteRef{icon->get<std::string>()}});
    }
    return rows;
}

} // namespace

void RegisterItemIconTemplate(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(ItemIconReferenceManager::kTemplateKey,
                             [](engine::Transform* parent, const content::BundleArchive& data) {
                                 engine::GameObject* root = engine::GameObject::Create("ItemIconReference", parent);
                                 // The rows are assigned after AddComponent returns, so nothing
                                 // that runs inside that call can see them yet.
                                 root->AddComponent<ItemIconReferenceManager>()->iconReference = ReadRows(data);
                                 return root;
                             });
}
