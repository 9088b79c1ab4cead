/*
 * Runs one pop-up through a cycle of showing, animating and going back to the pool. Both public
 * spawn methods end in Spawn, which sets the text, moves the object, switches it on and fires a
 * trigger. The clip's closing event then calls DeactiveThis, which hides the object and queues it
 * for reuse. Template builds the hidden object that this cycle starts from.
 */
#include "client/match/ScorePopupDisplayer.hpp"

#include <memory>
#include <string>

#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/TextMesh.hpp"

const int ScorePopupDisplayer::SUCCESS = render::Animator::StringToHash("success");
const int ScorePopupDisplayer::FAIL = render::Animator::StringToHash("fail");

// The clips in Template call this by name, so the string here and the one in their events must
// stay the same.
ScorePopupDisplayer::ScorePopupDisplayer() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

// The sign is put in front of the number, so `value` is a plain amount: a gain of 7 reads "+7", a
// loss of 3 reads "-3".
void ScorePopupDisplayer::Spawn(bool gain, int value, float x, float y) {
    const engine::Handle<render::TextMesh>& shown = gain ? txtPointAdd : txtPointDec;
    const engine::Handle<render::TextMesh>& other = gain ? txtPointDec : txtPointAdd;
    if (shown) {
        shown->text = (gain ? "+" : "-") + std::to_string(value);
        shown->gameObject()->SetActive(true);
    }
    // A reused pop-up may still show the text of its previous, opposite use.
    if (other) other->gameObject()->SetActive(false);
    engine::Transform* t = thisTransform ? thisTransform.Get() : transform();
    t->SetPosition({x, y, 0.0f});
    gameObject()->SetActive(true);
    if (thisAnim) thisAnim->SetTrigger(gain ? SUCCESS : FAIL);
}

void ScorePopupDisplayer::SpawnIncreasePopupScore(int value, float x, float y) { Spawn(true, value, x, y); }

void ScorePopupDisplayer::SpawnDecreasePopupScore(int value, float x, float y) { Spawn(false, value, x, y); }

void ScorePopupDisplayer::DeactiveThis() {
    // Hidden before it is queued, so the pool receives it inactive. Without a keeper it just stays
    // hidden.
    gameObject()->SetActive(false);
    if (GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get()) keeper->popupScorePool.push(this);
}

engine::Prefab ScorePopupDisplayer::Template() {
    return engine::Prefab("prfGame_scorePopup", [](engine::Transform* parent) {
        // Built on the first call and shared read-only by all later pop-ups. Both moving clips
        // last 0.8 s and raise their event at 0.8 s, so the text is hidden exactly when its motion
        // ends.
        static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
            .name = "scorePopup",
            .parameters = {{.name = "success"}, {.name = "fail"}},
            .states = {{.name = "Idle", .clip = {.name = "popupIdle", .loop = true}},
                       {.name = "Success", .clip = {.name = "popupRise", .length = 0.8f, .events = {{0.8f, "DeactiveThis"}}}},
                       {.name = "Fail", .clip = {.name = "popupFall", .length = 0.8f, .events = {{0.8f, "DeactiveThis"}}}}},
            .transitions = {{.to = "Success", .conditions = {{render::AnimatorConditionMode::If, "success"}}},
                            {.to = "Fail", .conditions = {{render::AnimatorConditionMode::If, "fail"}}}},
        });
        auto* root = engine::GameObject::Create("ScorePopup", parent, /*active=*/false);
        auto* popup = root->AddComponent<ScorePopupDisplayer>();
        popup->thisTransform = root->transform();
        auto* animator = root->AddComponent<render::Animator>();
        animator->SetController(controller);
        popup->thisAnim = animator;
        auto text = [&](const char* name, engine::Color color) {
            auto* mesh = engine::GameObject::Create(name, root->transform())->AddComponent<render::TextMesh>();
            mesh->fontSize = 0.6f;
            mesh->color = color;
            mesh->sortingOrder = 50;
            return mesh;
        };
        popup->txtPointAdd = text("TxtPointAdd", engine::Color::FromBytes(255, 230, 80));
        popup->txtPointDec = text("TxtPointDec", engine::Color::FromBytes(240, 80, 70));
        return root;
    });
}
