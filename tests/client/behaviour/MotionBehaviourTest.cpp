// The moving shared behaviours: press feedback, flip-books and the ping-pong mover.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/behaviour/ButtonAnimation.hpp"
#include "client/behaviour/ButtonPressAnimation.hpp"
#include "client/behaviour/ImageAnimation.hpp"
#include "client/behaviour/ObjectUIMoveAnimation.hpp"
#include "client/behaviour/SpriteAnimation.hpp"
#include "client/behaviour/ToggleAnimation.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector3;

namespace {

// Steps the engine by chosen amounts of time and compares scale, sprite or position after each
// step, so the step lengths are part of every expectation. Press feedback is driven through
// simulated touches or PlayFullAnimation, and its progress is read from the button state and the
// local scale. The flip-books and the mover begin when their object becomes active, so their
// fields have to be set before that. Several checks read members of the behaviours directly, to
// catch the frame in which a state changes.
class MotionBehaviourTest : public testing_support::EngineTest {
protected:
    MotionBehaviourTest() { canvas = ui::CreateCanvas("Canvas"); }

    // A button with press feedback, as the menu's buttons carry it.
    ui::Button* FeedbackButton() {
        ui::Button* button = ui::CreateButton("BtnPlay", canvas->transform(), {.sizeDelta = {200, 80}});
        button->gameObject()->AddComponent<ButtonPressAnimation>();
        button->gameObject()->AddComponent<ButtonAnimation>();
        Step();  // the feedback finds its parts on start
        return button;
    }
    // Touches are given in screen coordinates, so the centre comes from the control's screen
    // rectangle, not from its anchored position.
    static engine::Vector2 CenterOf(const GameObject* go) { return ui::RectTransform::Of(go)->ScreenRect().center(); }
    static Vector3 ScaleOf(const engine::Component* c) { return c->transform()->localScale; }
    // The finger on the control's centre for one frame of `seconds`.
    void Touch(const engine::Component* control, engine::TouchPhase phase, double seconds) {
        engine::Input::SetTouches({{0, CenterOf(control->gameObject()), {}, phase}});
        Step(seconds);
    }

    ui::Canvas* canvas = nullptr;
};

TEST_F(MotionBehaviourTest, APressShrinksTheButtonToNinetyPercentAndAReleaseGrowsItBackFromThere) {
    ui::Button* button = FeedbackButton();
    auto* anim = button->GetComponent<ButtonPressAnimation>();
    EXPECT_FALSE(anim->enabled()) << "at rest, no per-frame work";

    Touch(button, TouchPhase::Began, 0.01);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::DOWN);
    // 1 - 4 x 0.01 = 0.96, which shows that the press already advances in the frame of the touch.
    EXPECT_NEAR(ScaleOf(button).x, 0.96f, 1e-5f) << "from full size, 4 per second";
    // The feedback scales x and y and leaves z alone.
    EXPECT_EQ(ScaleOf(button).z, 1.0f);
    // Released before the press finished: the release starts from 0.9 all the same.
    Touch(button, TouchPhase::Ended, 0.01);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::UP);
    // 0.9 + 4 x 0.01 = 0.94. Continuing from the current 0.96 would have given 1.
    EXPECT_NEAR(ScaleOf(button).y, 0.94f, 1e-5f);
    Step(0.02);  // 0.025 s from 0.9 to 1
    // The missing 0.06 needs 0.015 s, so a step of 0.02 s would overshoot to 1.02; the exact match
    // shows that the scale is held at 1.
    EXPECT_EQ(ScaleOf(button), Vector3(1, 1, 1));
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::IDDLE);
    // The state returns to rest in the frame that finishes the motion, and the component is seen
    // switched off after one more frame.
    Step(0.01);
    EXPECT_FALSE(anim->enabled());

    // A long press stops at 0.9; the feedback runs in a paused match too.
    engine::Time::SetTimeScale(0);
    Touch(button, TouchPhase::Began, 0.02);
    Touch(button, TouchPhase::Stationary, 0.02);
    // Two steps of 0.02 s would shrink the button by 0.16, but it stops after 0.1. With the time
    // scale at 0 it moves at all only because it runs on unscaled time.
    EXPECT_EQ(ScaleOf(button), Vector3(0.9f, 0.9f, 1));
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::IDDLE);
    Touch(button, TouchPhase::Ended, 0.01);
    EXPECT_NEAR(ScaleOf(button).x, 0.94f, 1e-5f);
}

TEST_F(MotionBehaviourTest, AControlThatIsNotInteractableGetsNoPressFeedback) {
    ui::Button* button = FeedbackButton();
    // Changed after the feedback has started, so the flag has to be read at the press and not
    // remembered from the start.
    button->interactable = false;
    // A full press takes 0.025 s, so 0.05 s would show the whole shrink if the press were
    // accepted.
    Touch(button, TouchPhase::Began, 0.05);
    EXPECT_EQ(ScaleOf(button), Vector3(1, 1, 1));
    EXPECT_EQ(button->GetComponent<ButtonPressAnimation>()->_buttonState, BUTTON_STATE::IDDLE);
    Touch(button, TouchPhase::Ended, 0.05);
    EXPECT_EQ(ScaleOf(button), Vector3(1, 1, 1));

    // A toggle the same way: feedback only while it is interactable.
    ui::Image* box = ui::CreateImage("TglSound", canvas->transform(), {.anchoredPosition = {0, 300}, .sizeDelta = {120, 80}});
    auto* toggle = box->gameObject()->AddComponent<ui::Toggle>();
    auto* anim = box->gameObject()->AddComponent<ButtonPressAnimation>();
    box->gameObject()->AddComponent<ToggleAnimation>();
    Step();
    toggle->interactable = false;
    Touch(box, TouchPhase::Began, 0.01);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::IDDLE);
    Touch(box, TouchPhase::Ended, 0.01);
    // The same toggle reacts as soon as the flag is back, with no restart of its components.
    toggle->interactable = true;
    Touch(box, TouchPhase::Began, 0.01);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::DOWN);
    Touch(box, TouchPhase::Ended, 0.01);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::UP);
}

TEST_F(MotionBehaviourTest, AFullAnimationPressesAndReleasesATenthOfASecondApartOnceAtATime) {
    ui::Button* button = FeedbackButton();
    auto* full = button->GetComponent<ButtonAnimation>();
    auto* anim = button->GetComponent<ButtonPressAnimation>();
    full->PlayFullAnimation();
    EXPECT_TRUE(full->_onAnim);
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::DOWN);
    // Twice the 0.025 s a press needs, so the button rests at 0.9 when the second call comes.
    Step(0.05);
    full->PlayFullAnimation();  // ignored while running
    EXPECT_EQ(ScaleOf(button), Vector3(0.9f, 0.9f, 1)) << "not pressed again from full size";
    // 0.05 + 0.04 = 0.09 s, just short of the tenth of a second; the next step brings it to 0.11 s
    // and so past the release.
    Step(0.04);
    EXPECT_TRUE(full->_onAnim);
    Step(0.02);
    EXPECT_FALSE(full->_onAnim);
    // The release has only just begun in this frame, so the button is still growing back and not
    // yet at rest.
    EXPECT_EQ(anim->_buttonState, BUTTON_STATE::UP);
}

TEST_F(MotionBehaviourTest, AnImageFlipBookOnceShowsAllButItsLastSpriteThenHides) {
    ui::Image* image = ui::CreateImage("ImgSpark", canvas->transform(), {});
    auto* book = image->gameObject()->AddComponent<ImageAnimation>();
    book->theSprite = image;
    book->listSprite = {"spark_0", "spark_1", "spark_2"};
    book->delay = 0.1f;
    book->animType = ANIMATION_TYPE::ONCE;
    std::vector<std::string> shown;
    // The loop ends when the flip-book hides its object; the limit of 8 stops it if that does not
    // happen.
    for (int i = 0; i < 8 && image->gameObject()->activeSelf(); ++i) {
        // Half the sprite delay, so each sprite that stays visible is recorded twice.
        Step(0.05);
        shown.push_back(image->sprite);
    }
    // One delay before the first sprite; deactivated at the third step, so spark_2 never shows.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "spark_0", "spark_0", "spark_1", "spark_1", "spark_2"}));
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // The index is back at the start, so activating the object again begins with the first sprite.
    EXPECT_EQ(book->_crrIdx, 0);

    // Looping it goes round for ever.
    book->animType = ANIMATION_TYPE::LOOP;
    // Activation starts the flip-book again, so the loop type is set beforehand.
    image->gameObject()->SetActive(true);
    std::vector<std::string> loop;
    for (int i = 0; i < 4; ++i) {
        // The step now equals the delay, so each step brings one new sprite and the fourth wraps
        // round to spark_0.
        Step(0.1);
        loop.push_back(image->sprite);
    }
    EXPECT_EQ(loop, (std::vector<std::string>{"spark_0", "spark_1", "spark_2", "spark_0"}));
}

TEST_F(MotionBehaviourTest, ASpriteFlipBookStartsAtOnceAndEndsHiddenOrKeptEmpty) {
    struct Case {
        ANIMATION_TYPE type;
        bool activeAtEnd;
        std::string spriteAtEnd;
    };
    for (const Case& c : {Case{ANIMATION_TYPE::ONCE, false, "coin_0"}, Case{ANIMATION_TYPE::ONCE_KEEP, true, ""}}) {
        // Created inactive so that renderer, sprites, delay and type are all in place before the
        // flip-book wakes.
        GameObject* go = GameObject::Create("Coin", nullptr, false);
        auto* sprite = go->AddComponent<render::SpriteRenderer>();
        auto* book = go->AddComponent<SpriteAnimation>();
        book->theSprite = sprite;
        book->listSprite = {"coin_0", "coin_1", "coin_2"};
        book->delay = 0.1f;
        book->animType = c.type;
        go->SetActive(true);
        EXPECT_EQ(sprite->sprite, "") << "nothing before the first frame";
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            // The first step already shows coin_0, with no delay ahead of it, unlike the image
            // flip-book.
            Step(0.1);
            shown.push_back(sprite->sprite);
        }
        // The third step ends both types before coin_2 can be seen: one goes back to coin_0 and
        // hides its object, the other stays active with no sprite.
        EXPECT_EQ(shown, (std::vector<std::string>{"coin_0", "coin_1", c.spriteAtEnd}));
        EXPECT_EQ(go->activeSelf(), c.activeAtEnd);
        // Fifty times the delay, long enough for a restart to show.
        Step(5.0);
        EXPECT_EQ(sprite->sprite, c.spriteAtEnd) << "it does not start again by itself";
        GameObject::Destroy(go);
        // A frame lets the destruction take effect before the next case begins.
        Step();
    }
}

TEST_F(MotionBehaviourTest, TheMoverGoesTwentyFiveUnitsAndBackAtAHundredUnitsPerSecond) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        GameObject* arrow = ui::CreateUIObject("ArrowHint", canvas->transform(), {.anchoredPosition = {10, 40}, .active = false});
        auto* mover = arrow->AddComponent<ObjectUIMoveAnimation>();
        mover->isVertical = vertical;
        arrow->SetActive(true);
        auto position = [&] { return ui::RectTransform::Of(arrow)->anchoredPosition; };
        // The vertical mover goes down, from 40 to 15, and the horizontal one goes right, from 10
        // to 35; the other coordinate stays as it was.
        const engine::Vector2 end = vertical ? engine::Vector2{10, 15} : engine::Vector2{35, 40};
        std::vector<engine::Vector2> seen;
        std::vector<bool> outward;
        // Each step of 0.05 s covers 5 units, so five steps lead out, five lead back, and the
        // eleventh begins the next lap.
        for (int i = 0; i < 11; ++i) {
            Step(0.05);
            seen.push_back(position());
            // This flag means outward on both axes, so the vertical mover uses it for its way down
            // as well.
            outward.push_back(mover->bergerakKeKanan);
        }
        // 5 of 25 units is a fifth of the way, hence the factor 0.2.
        EXPECT_EQ(seen[0], (engine::Vector2{10, 40}) + (end - engine::Vector2{10, 40}) * 0.2f);
        EXPECT_EQ(seen[4], end) << "25 units in a quarter of a second";
        EXPECT_TRUE(outward[3]);
        // The flag flips in the same step that reaches the end, so no frame is spent waiting
        // there; the return at entry 9 works the same way.
        EXPECT_FALSE(outward[4]) << "turns at the end";
        EXPECT_EQ(seen[9], (engine::Vector2{10, 40})) << "and back";
        EXPECT_FALSE(outward[8]);
        EXPECT_TRUE(outward[9]);
        EXPECT_NE(seen[10], (engine::Vector2{10, 40})) << "endlessly";
        GameObject::Destroy(arrow);
        Step();
    }
}

} // namespace
