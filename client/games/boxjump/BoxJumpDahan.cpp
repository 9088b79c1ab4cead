#include "client/games/boxjump/BoxJumpDahan.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"

namespace {
constexpr float kBranchLow = -3.0f, kBranchHigh = 6.0f;  // local heights of a branch in its set

// Places the branch of set `index` at (x, a random height), or hides it; whether it is shown.
bool PlaceBranch(const std::vector<engine::Handle<engine::Transform>>& branches, size_t index, float x) {
    const bool shown = engine::Random::Range(0, 2) == 1;
    engine::Transform* branch = index < branches.size() ? branches[index].Get() : nullptr;
    if (shown) {
        const float y = engine::Random::Range(kBranchLow, kBranchHigh);
        if (branch) branch->localPosition = {x, y, 0.0f};
    }
    if (branch) branch->gameObject()->SetActive(shown);
    return shown;
}
} // namespace

void BoxJumpDahan::MoveDahan(float yPos) {
    const size_t i = static_cast<size_t>(_crrIndex);
    engine::Transform* root = i < dahanParent.size() ? dahanParent[i].Get() : nullptr;
    _newPos = {0.0f, yPos, 0.0f};
    if (root) root->SetPosition(_newPos);
    const bool right = PlaceBranch(dahanKanan, i, kBranchX);
    const bool left = PlaceBranch(dahanKiri, i, -kBranchX);
    if (root) root->gameObject()->SetActive(right || left);
    _crrIndex = (_crrIndex + 1) % 2;
}

void BoxJumpDahan::UpdateDahan(float yPos) {
    _newPos2 = {0.0f, -0.5f * yPos, 0.0f};
    transform()->SetPosition(_newPos2);
}
