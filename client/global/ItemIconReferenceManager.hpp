#pragma once
// The run-wide icon lookup: maps item ids to icons for the reward cells. It is
// created once after sign-in from its content template, whose settings hold
// the rows, and lives until the app quits. Callers read `Instance` at every
// use; without it they show an empty icon.
#include <optional>
#include <string_view>
#include <vector>

#include "client/global/ItemIconReference.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace content {
class TemplateCatalog;
}

class ItemIconReferenceManager : public engine::Component {
public:
    /// The content key of its template.
    static constexpr const char* kTemplateKey = "prfObjGlob_itemIcon";

    /// The live object: the first one created; empty once it is destroyed.
    static engine::Handle<ItemIconReferenceManager> Instance;

    /// The rows, in the order authored.
    std::vector<ItemIconReference> iconReference;

    /// A second lookup destroys its whole object; the first one survives scene loads.
    void Awake() override;
    void OnDestroy() override;

    /// The icon of the first row whose id equals `itemId` exactly (case
    /// included); none when no row matches.
    std::optional<content::SpriteRef> GetItemIcon(std::string_view itemId) const;
};

/// Registers the lookup's template under its key; its rows come from the
/// settings "iconReference" ([{"itemId", "itemIcon"}]) of its bundle.
void RegisterItemIconTemplate(content::TemplateCatalog& catalog);
