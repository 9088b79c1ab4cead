#pragma once
// The grade pop-up of a landing: scores the grade's points through the score
// keeper (a PERFECT raises the combo, a COOL or GOOD breaks it) and shows the
// badge, the points and the combo with the grade's clip. It never hides
// itself: its clips govern what is seen, and its caller returns it to its
// pool at once, so pop-ups are reused in turn while their clips still play.
// Self-contained: any game that grades a landing can pool its template.
#include "client/games/boxjump/JumpBoxScore.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

namespace render {
class Animation;
class TextMesh;
}

class BoxJumpEmoji : public engine::Component {
public:
    static constexpr const char* KEY_TEMPLATE = "prfBoxJump_scoreEmoji";
    static constexpr float kNormalLength = 0.8f;   // seconds of "normalScore"
    static constexpr float kPerfectLength = 1.0f;  // seconds of "perfectScore"

    // Set in the template.
    engine::Handle<engine::GameObject> objPerfect, objCool, objGood;
    engine::Handle<render::Animation> anime;
    engine::Handle<render::TextMesh> txtCombo;
    engine::Handle<render::TextMesh> txtScore;

    /// Shows the grade at (0, pos.y - 0.8) and scores `score` (after the
    /// jackpot multiplier) with the grade's combo rule.
    void ShowEmoji(JumpBoxScore type, engine::Vector2 pos, int score);

    /// The pop-up template (built switched off), registered under KEY_TEMPLATE.
    static engine::Prefab Template();

    static constexpr engine::Color _clrPerfect = engine::Color::FromBytes(251, 230, 54, 255);
    static constexpr engine::Color _clrCool = engine::Color::FromBytes(61, 184, 235, 255);
    static constexpr engine::Color _clrGood = engine::Color::FromBytes(49, 217, 46, 255);

private:
    void ShowBadge(engine::GameObject* shown);
    const char* _normalAnim = "normalScore";
    const char* _perfectAnim = "perfectScore";
    char _x = 'X';
    char _plus = '+';
};
