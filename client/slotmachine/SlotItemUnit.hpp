#pragma once
// One symbol of a reel. When it passes the recycling trigger below the
// window (tagged "tag_nampan") it rejoins its reel's column at the top.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class SlotRowItem;

class SlotItemUnit : public engine::Component {
public:
    /// The symbol code the roll answers name (scene-set).
    int itemCode = 0;

    engine::Handle<SlotRowItem> _rowItems;
    engine::Vector2 _itemPos{};
    engine::Handle<engine::Transform> _thisPosition;

    void Awake() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
};
