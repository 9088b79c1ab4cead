/*
 * Scores a graded landing and shows the result in one call. ShowEmoji puts the points through the
 * score keeper first, writes what was really gained, then applies the grade's combo rule, badge
 * and clip. Template builds the object and fills the handles ShowEmoji uses; these are tested
 * before use, so a pop-up lacking a part still scores.
 */
#include "client/games/boxjump/BoxJumpEmoji.hpp"

#include <string>

#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"

namespace {
constexpr int kOrderEmoji = 230;  // over the stack, the character and the hazards
}

// Sets all three badges, not just the wanted one, because a reused pop-up still carries the badge
// of its last grade.
void BoxJumpEmoji::ShowBadge(engine::GameObject* shown) {
    for (const engine::Handle<engine::GameObject>& badge : {objPerfect, objCool, objGood})
        if (badge) badge->SetActive(badge.Get() == shown);
}

void BoxJumpEmoji::ShowEmoji(JumpBoxScore type, engine::Vector2 pos, int score) {
    transform()->SetPosition({0.0f, pos.y - 0.8f, 0.0f});
    gameObject()->SetActive(true);
    GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get();
    // Scored before the switch below touches the combo, so a PERFECT's own combo step comes after
    // its points. Without a keeper the label reads +0.
    const int gain = keeper ? keeper->IncreaseScore(score) : 0;
    if (txtScore) txtScore->text = _plus + std::to_string(gain);
    switch (type) {
    case JumpBoxScore::PERFECT:
        // Must precede the label: a combo of 2 becomes 3 here and is then shown as X3.
        if (keeper) keeper->IncreaseCombo(1, CHANGE_TYPE::ADD);
        if (txtScore) txtScore->color = _clrPerfect;
        if (txtCombo) txtCombo->text = _x + std::to_string(keeper ? keeper->GetComboCounter() : 0);
        ShowBadge(objPerfect.Get());
        if (anime) anime->Play(_perfectAnim);
        break;
    case JumpBoxScore::COOL:
        if (txtScore) txtScore->color = _clrCool;
        ShowBadge(objCool.Get());
        if (anime) anime->Play(_normalAnim);
        // A COOL still earns its points, which were added above, before the combo is broken.
        if (keeper) keeper->BreakJackpotCombo();
        break;
    case JumpBoxScore::GOOD:
        if (txtScore) txtScore->color = _clrGood;
        ShowBadge(objGood.Get());
        if (anime) anime->Play(_normalAnim);
        if (keeper) keeper->BreakJackpotCombo();
        break;
    }
}

engine::Prefab BoxJumpEmoji::Template() {
    return engine::Prefab(KEY_TEMPLATE, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("ScoreEmoji", parent, false);
        auto* anim = root->AddComponent<render::Animation>();
        // Clips start only when ShowEmoji plays them by name, so the names added here must match
        // _normalAnim and _perfectAnim.
        anim->playAutomatically = false;
        anim->AddClip("normalScore", kNormalLength);
        anim->AddClip("perfectScore", kPerfectLength);
        auto* emoji = root->AddComponent<BoxJumpEmoji>();
        emoji->anime = anim;
        // Ties a badge's name, text and colour to the member that will hold it, so one loop can
        // build them all.
        const struct {
            const char* name;
            const char* label;
            engine::Color color;
            engine::Handle<engine::GameObject> BoxJumpEmoji::*field;
        } badges[] = {{"Perfect", "PERFECT", _clrPerfect, &BoxJumpEmoji::objPerfect},
                      {"Cool", "COOL", _clrCool, &BoxJumpEmoji::objCool},
                      {"Good", "GOOD", _clrGood, &BoxJumpEmoji::objGood}};
        for (const auto& badge : badges) {
            // Built switched off; ShowBadge turns on the one that is needed.
            engine::GameObject* child = engine::GameObject::Create(badge.name, root->transform(), false);
            child->transform()->localPosition = {0.0f, 0.45f, 0.0f};
            render::AddTextMesh(child, {.text = badge.label, .fontSize = 0.45f, .color = badge.color, .sortingOrder = kOrderEmoji});
            emoji->*badge.field = child;
        }
        engine::GameObject* score = engine::GameObject::Create("TxtScore", root->transform());
        emoji->txtScore = render::AddTextMesh(score, {.text = "+0", .fontSize = 0.4f, .sortingOrder = kOrderEmoji});
        engine::GameObject* combo = engine::GameObject::Create("TxtCombo", root->transform());
        combo->transform()->localPosition = {0.0f, -0.4f, 0.0f};
        // Blank and in the PERFECT colour, since only that grade writes a combo.
        emoji->txtCombo = render::AddTextMesh(combo, {.text = "", .fontSize = 0.35f, .color = _clrPerfect, .sortingOrder = kOrderEmoji});
        return root;
    });
}
