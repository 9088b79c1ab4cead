#pragma once
// Plays a Script against the running client, one step at a time, from the
// engine's frames: it lives on an object that survives scene loads. It prints
// each scene it passes, each prompt it answers and the match outcome, and
// quits the app when the script ends or fails (ScriptOutcome says which).
#include <functional>
#include <memory>
#include <string>

#include "app/Script.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

struct ScriptOutcome {
    bool finished = false;
    int exitCode = 0;       // 0 when every step passed
    std::string error;      // "<script> line N: ..." on failure
};

class ScriptRunner : public engine::Component {
public:
    using Screenshot = std::function<bool(const std::string& path)>;

    /// Starts `script` on a new surviving object; `screenshot` writes the
    /// window (empty headless). The outcome is written when the script ends.
    static ScriptRunner* Start(Script script, Screenshot screenshot, std::shared_ptr<ScriptOutcome> outcome);

    void Update() override;

private:
    bool RunStep(const ScriptStep& step);  // true when the step is done
    void AnswerPrompts();
    bool Play(const ScriptStep& step);
    bool Outcome(const ScriptStep& step);
    void Fail(const ScriptStep& step, const std::string& why);
    void Finish();
    bool SteadyFor(engine::GameObject* target, double seconds);
    double Elapsed() const;
    double Limit(const ScriptStep& step, double fallback) const;

    Script script_;
    Screenshot screenshot_;
    std::shared_ptr<ScriptOutcome> outcome_;
    size_t next_ = 0;
    size_t skipTo_ = 0;  // set by a step that jumps (if-first skipping its block)
    double stepStarted_ = -1.0;
    std::string scene_;
    std::string prompts_ = "off";
    std::string answered_;   // the pop-up text answered last, until it hides
    double steadySince_ = -1.0;  // since when the widget to click stood at steadyAt_
    engine::Vector2 steadyAt_{};
    bool fingerDown_ = false;
    engine::Vector2 finger_{};
};
