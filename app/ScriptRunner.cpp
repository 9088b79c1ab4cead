/*
 * Turns parsed script steps into pointer, key and text events, using each frame's Update as the
 * only driver. Update answers an open pop-up first, then hands the current step to RunStep until a
 * step reports that it must wait. Waiting blocks nothing: the same step is run again from its top
 * next frame, and only the member fields (start time, steady position, finger) carry its progress.
 * Play and Outcome follow the same contract for a whole match and its result. The run ends through
 * Fail or Finish, which fill the outcome shared with the caller and ask the application to quit.
 */
#include "app/ScriptRunner.hpp"

#include <cstdio>

#include "app/CatchBot.hpp"
#include "client/games/catch/CatchManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchResultDuelManager.hpp"
#include "client/match/MatchResultRumbleManager.hpp"
#include "client/models/ResultPlayerData.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

// A text as one plain line: rich-text tags dropped, line breaks as spaces.
std::string OneLine(const std::string& text) {
    // A '>' outside a tag is kept, while a '<' drops everything up to the next '>'. For example
    // "Skor <b>5</b>\n" becomes "Skor 5": the tags go, the line break turns into a space and the
    // trailing space is trimmed.
    std::string line;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Flushed at once, so that progress shows while the client runs even when stdout is a pipe or a
// file.
void Say(const std::string& line) {
    std::printf("script: %s\n", line.c_str());
    std::fflush(stdout);
}

engine::GameObject* Shown(const std::string& path) { return ui::EventSystem::FindByPath(path); }

// False also while no GlobalScriptScene exists, so a caller that needs the global scene to be
// there must test Instance itself, as the "scene" step does.
bool CurtainDown() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    return global && global->IsActiveLoadingObject();
}

// std::stof throws on text that doesn't start with a number, so the coordinates must be numeric by
// the time a step runs.
float Number(const std::string& text) { return std::stof(text); }

bool IsShown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The texts under a prompt's panel, apart from its buttons' labels.
std::string PromptText(engine::GameObject* button) {
    // Starts at the button's parent, so it only finds texts that share that parent's subtree. Two
    // texts "A" and "B" come out as "A / B"; a button without a parent gives an empty string.
    engine::Transform* panel = button->transform()->parent();
    std::string text;
    if (!panel) return text;
    for (ui::Text* t : panel->gameObject()->GetComponentsInChildren<ui::Text>()) {
        if (t->gameObject()->GetComponentInParent<ui::Button>() || t->text.empty()) continue;
        text += (text.empty() ? "" : " / ") + t->text;
    }
    return text;
}

} // namespace

// The outcome must not be null, since Update reads it unconditionally. The members are filled
// after AddComponent, and the message reads the runner's own script because the parameter has been
// moved from.
ScriptRunner* ScriptRunner::Start(Script script, Screenshot screenshot, std::shared_ptr<ScriptOutcome> outcome) {
    engine::GameObject* go = engine::GameObject::Create("ScriptRunner");
    engine::GameObject::DontDestroyOnLoad(go);
    auto* runner = go->AddComponent<ScriptRunner>();
    runner->script_ = std::move(script);
    runner->screenshot_ = std::move(screenshot);
    runner->outcome_ = std::move(outcome);
    Say("running " + runner->script_.name + " (" + std::to_string(runner->script_.steps.size()) + " steps)");
    return runner;
}

// Measures how long the target's centre has kept exactly the same position, across calls in
// successive frames. First seen at 2.00 s and moved at 2.10 s, a target asked to hold for 0.15 s
// passes in the first frame from 2.25 s on. There is one timer for all targets, so it has to be
// reset to -1 between steps. An object without a RectTransform counts as steady at once.
bool ScriptRunner::SteadyFor(engine::GameObject* target, double seconds) {
    const ui::RectTransform* rect = ui::RectTransform::Of(target);
    if (!rect) return true;
    const engine::Vector2 at = rect->ScreenRect().center();
    const double now = engine::Time::realtimeSinceStartup();
    if (steadySince_ < 0 || at.x != steadyAt_.x || at.y != steadyAt_.y) {
        steadySince_ = now;
        steadyAt_ = at;
    }
    return now - steadySince_ >= seconds;
}

// Meaningful only while a step is running, after Update has set stepStarted_.
double ScriptRunner::Elapsed() const { return engine::Time::realtimeSinceStartup() - stepStarted_; }

// The seconds sit behind the step's other arguments: index 0 in "sleep 2", 1 in "click PATH 5", 2
// in "if-first PATH OTHER 20". The fallback applies when that argument is absent.
double ScriptRunner::Limit(const ScriptStep& step, double fallback) const {
    const bool timed = step.verb == "sleep" || step.verb == "play" || step.verb == "outcome";
    const size_t at = timed ? 0 : step.verb == "if-first" ? 2 : 1;
    return step.args.size() > at ? std::stod(step.args[at]) : fallback;
}

void ScriptRunner::Update() {
    // Frames that still come after the quit request do nothing, so a recorded outcome is not
    // overwritten.
    if (outcome_->finished) return;
    if (const std::string scene = engine::SceneManager::GetActiveScene().name; scene != scene_) {
        scene_ = scene;
        Say("screen " + scene);
    }
    // Runs every frame, before the steps, so a pop-up is answered even while a step is waiting.
    AnswerPrompts();
    // Several instant steps may run in one frame; a waiting step ends the frame.
    while (next_ < script_.steps.size() && !outcome_->finished) {
        const ScriptStep& step = script_.steps[next_];
        // Set only on the step's first try; later frames keep it, which lets the time limit span
        // the whole wait.
        if (stepStarted_ < 0) stepStarted_ = engine::Time::realtimeSinceStartup();
        skipTo_ = 0;
        if (!RunStep(step)) return;
        // Zero can stand for "no jump" because a jump target lies after an if-first and its end,
        // so it is never index 0.
        next_ = skipTo_ ? skipTo_ : next_ + 1;
        stepStarted_ = -1.0;
        // Without this reset, the stillness measured for one click could count towards the next.
        steadySince_ = -1.0;
    }
    // Reached when the steps run out, in the first frame for an empty script; a failed step also
    // leaves the loop, hence the test.
    if (!outcome_->finished) Finish();
}

void ScriptRunner::AnswerPrompts() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global || !IsShown(global->popUpCanvas)) {
        // Forgetting the text once the canvas hides lets the same message be answered again when
        // it next appears.
        answered_.clear();
        return;
    }
    struct Choice {
        engine::Handle<engine::GameObject> panel;
        engine::Handle<ui::Text> message;
        engine::Handle<ui::Button> yes, no;
    };
    // The close-only pop-ups list their single button as both yes and no, so either setting
    // dismisses them.
    const Choice choices[] = {
        {global->popUpPortraitYesNo, global->txtMessagePortraitYesNo, global->btnYesPopUpPortrait, global->btnNoPopUpPortrait},
        {global->popUpLandscapeYesNo, global->txtMessageLandscapeYesNo, global->btnYesPopUpLandscape, global->btnNoPopUpLandscape},
        {global->popUpPortraitClose, global->txtMessagePortraitClose, global->btnTutupPopUpPortrait, global->btnTutupPopUpPortrait},
        {global->popUpLandscapeClose, global->txtMessageLandscapeClose, global->btnTutupPopUpLandscape, global->btnTutupPopUpLandscape},
    };
    // The first shown panel with a message decides, and at most one prompt is answered per frame.
    for (const Choice& c : choices) {
        if (!IsShown(c.panel) || !c.message) continue;
        const std::string text = c.message->text;
        if (prompts_ == "off" || text == answered_) return;
        ui::Button* button = (prompts_ == "yes" ? c.yes : c.no).Get();
        // answered_ is still unset here, so the prompt is tried again next frame once its button
        // is active.
        if (!button || !button->gameObject()->activeInHierarchy()) return;
        // Remembered so that a pop-up which stays visible after the click is not clicked again
        // every frame; a different text under the same canvas is answered anew.
        answered_ = text;
        std::string label;
        if (auto* t = button->gameObject()->GetComponentInChildren<ui::Text>()) label = t->text;
        Say("prompt \"" + OneLine(text) + "\" -> " + label);
        ui::EventSystem::ClickPath(ui::EventSystem::PathOf(button->gameObject()));
        return;
    }
}

// True means the step is over, whether it passed or called Fail; false means try again next frame.
// Code ahead of a false return therefore repeats every frame.
bool ScriptRunner::RunStep(const ScriptStep& step) {
    const std::string& verb = step.verb;
    const std::string path = step.args.empty() ? std::string() : step.args[0];
    // Called after the success test, so even a limit of 0 gets one try. Its result is the step's
    // result: false keeps waiting, true ends the step after Fail.
    auto timedOut = [&](double fallback, const std::string& what) {
        if (Elapsed() < Limit(step, fallback)) return false;
        Fail(step, what + " timed out after " + std::to_string(static_cast<int>(Limit(step, fallback))) + " s");
        return true;
    };
    // PATH is tested first and wins if both are shown. With the if-first at index 3 and its end at
    // index 6, OTHER sets skipTo_ to 7, while PATH simply goes on to step 4.
    if (verb == "if-first") {
        if (!CurtainDown() && Shown(path)) return true;
        if (!CurtainDown() && Shown(step.args[1])) {
            skipTo_ = step.skipTo;
            return true;
        }
        return timedOut(60, "waiting for " + path + " or " + step.args[1]);
    }
    if (verb == "end") return true;
    if (verb == "wait") {
        if (Shown(path)) return true;
        return timedOut(30, "waiting for " + path);
    }
    if (verb == "scene") {
        // Instance is tested as well because CurtainDown is also false when there is no global
        // scene.
        if (engine::SceneManager::GetActiveScene().name == path && GlobalScriptScene::Instance && !CurtainDown())
            return true;
        return timedOut(60, "waiting for scene " + path);
    }
    if (verb == "click" || verb == "close-if") {
        // A person clicks what stands still: a panel sliding in, or under the
        // curtain, is waited for; a click that lands elsewhere is tried again.
        engine::GameObject* target = CurtainDown() ? nullptr : Shown(path);
        if (target && SteadyFor(target, 0.15)) {
            // The prompt is read and printed before the click, which may close the panel.
            if (verb == "close-if") {
                const auto* label = target->GetComponentInChildren<ui::Text>();
                Say("prompt \"" + OneLine(PromptText(target)) + "\" -> " +
                    (label && !label->text.empty() ? OneLine(label->text) : std::string("closed")));
            }
            if (ui::EventSystem::Click(target)) return true;
            // A click that was not taken starts the steady time over, so the next try comes at
            // least 0.15 s later.
            steadySince_ = -1.0;
        }
        // Running out of time completes this step without failing, as the widget is optional.
        if (verb == "close-if") return Elapsed() >= Limit(step, 3);
        return timedOut(10, "waiting to click " + path);
    }
    if (verb == "click-text") {
        ui::Text* text = CurtainDown() ? nullptr : ui::EventSystem::FindText(path);
        engine::GameObject* target = text ? text->gameObject() : nullptr;
        if (target && SteadyFor(target, 0.15)) {
            if (ui::EventSystem::Click(target)) return true;
            steadySince_ = -1.0;
        }
        return timedOut(10, "waiting to click a text with " + path);
    }
    if (verb == "type") {
        engine::GameObject* field = Shown(path);
        auto* input = field ? field->GetComponent<ui::InputField>() : nullptr;
        if (!input) return timedOut(10, "waiting for the input field " + path);
        input->SetText("");
        if (!ui::EventSystem::Type(field, step.rest)) Fail(step, path + " takes no typing");
        return true;
    }
    if (verb == "drag" || verb == "drag-screen") {
        // The path takes the first argument of "drag", so "drag P 10 20 30 40" reads its numbers
        // from index 1, going from (10, 20) to (30, 40).
        const size_t at = verb == "drag" ? 1 : 0;
        const engine::Vector2 from{Number(step.args[at]), Number(step.args[at + 1])};
        const engine::Vector2 to{Number(step.args[at + 2]), Number(step.args[at + 3])};
        if (verb == "drag-screen") {
            if (!ui::EventSystem::DragScreen(from, to)) Fail(step, "nothing takes a drag there");
            return true;
        }
        engine::GameObject* target = Shown(path);
        if (!target) return timedOut(10, "waiting to drag " + path);
        if (!ui::EventSystem::Drag(target, from, to)) Fail(step, path + " takes no drag");
        return true;
    }
    if (verb == "back") {
        engine::Input::PressKey(engine::KeyCode::Escape);
        return true;
    }
    if (verb == "sleep") return Elapsed() >= Limit(step, 0);
    if (verb == "print") {
        Say(step.rest);
        return true;
    }
    if (verb == "prompts") {
        prompts_ = path;
        // Lets a pop-up that is still open be answered under the new setting, from the next frame
        // on.
        answered_.clear();
        return true;
    }
    if (verb == "play") return Play(step);
    if (verb == "outcome") return Outcome(step);
    if (verb == "screenshot") {
        // An empty function means there is no window; the step then passes, so one script can
        // serve both modes.
        if (!screenshot_) Say("screenshot " + path + " skipped: no window");
        else if (screenshot_(path)) Say("screenshot " + path);
        else Fail(step, "the screenshot " + path + " could not be written");
        return true;
    }
    Fail(step, "unknown step '" + verb + "'");
    return true;
}

// fingerDown_ doubles as the sign that this step has played in the current match: the first bot
// position presses the finger, later ones move it, and game over then lifts it and ends the step.
// When the bot offers no position, the finger stays where it was.
bool ScriptRunner::Play(const ScriptStep& step) {
    auto* game = engine::GameObject::FindObjectOfType<CatchManager>();
    ui::EventSystem* events = ui::EventSystem::current();
    if (game && events && GameManagerPVP::IsGameOver) {
        if (!fingerDown_) return false;  // the previous match's flag: wait for this one to start
        events->PointerUp(0, finger_);
        fingerDown_ = false;
        const int score = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
        Say("match over, score " + std::to_string(score));
        return true;
    }
    if (game && events && (game->gameState == GAME_STATE::ON_GAME || game->gameState == GAME_STATE::JACKPOT)) {
        if (auto finger = CatchBot::Finger()) {
            finger_ = *finger;
            if (!fingerDown_) events->PointerDown(0, finger_);
            else events->PointerMove(0, finger_);
            if (!fingerDown_) Say("playing the jewel catch");
            fingerDown_ = true;
        }
    }
    if (Elapsed() < Limit(step, 240)) return false;
    // Lifts the finger on a timeout too, so no press is left open.
    if (fingerDown_ && events) events->PointerUp(0, finger_);
    fingerDown_ = false;
    Fail(step, game ? "the match did not end in time" : "no jewel-catch match is running");
    return true;
}

// Waits until the result panel is shown and the player's own entry is found. A rumble screen adds
// the rank, as in "outcome -, score 120, rank 2 of 4", where "-" stands for an empty status; other
// screens add the opponent's name and score if there is one.
bool ScriptRunner::Outcome(const ScriptStep& step) {
    auto* screen = engine::GameObject::FindObjectOfType<MatchResultManager>();
    if (screen && screen->isShowUIResult() && IsShown(screen->panelStateResult)) {
        int self = -1, opponent = -1;
        screen->theResult.GetResultIndex(self, opponent);
        if (self >= 0) {
            const ResultPlayerData& own = screen->theResult.result[static_cast<size_t>(self)];
            std::string line = "outcome " + (own.status.empty() ? std::string("-") : own.status) + ", score " +
                               std::to_string(own.score);
            if (dynamic_cast<MatchResultRumbleManager*>(screen))
                line += ", rank " + std::to_string(own.rank) + " of " + std::to_string(screen->theResult.participant);
            else if (opponent >= 0)
                line += " against " + screen->theResult.result[static_cast<size_t>(opponent)].profile.GetDisplayName() + "'s " +
                        std::to_string(screen->theResult.result[static_cast<size_t>(opponent)].score);
            Say(line);
            return true;
        }
    }
    if (Elapsed() < Limit(step, 60)) return false;
    Fail(step, screen ? "the outcome did not come in time" : "no result screen is shown");
    return true;
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
    outcome_->finished = true;
    outcome_->exitCode = 1;
    outcome_->error = script_.name + " line " + std::to_string(step.line) + ": " + why;
    std::fprintf(stderr, "zelto: script %s\n", outcome_->error.c_str());
    engine::Application::Quit();
}

void ScriptRunner::Finish() {
    outcome_->finished = true;
    outcome_->exitCode = 0;
    Say(script_.name + " done");
    engine::Application::Quit();
}
