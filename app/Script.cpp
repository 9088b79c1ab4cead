/*
 * Turns script text into a checked list of steps. Load chooses between the built-in text and a
 * file; Parse reads it line by line, tests each verb and its arguments against kShapes, and ties
 * every `if-first` to its `end` by step index. Mistakes of form are thus reported with their line
 * before anything is played. Whether a named scene or button exists is not checked here.
 */
#include "app/Script.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// The demo road: the splash, sign-in as Budi (account id AB12CD) unless the
// data folder is signed in already, the menu's start-up pop-ups closed when
// they show (the first-match quest's reward once a match was played, the daily
// reward until the day is claimed, over the announcement board), a demo
// jewel-catch event's duel (its card found by name, as the home row is
// shuffled) paid with a golden ticket, the match played by the bot, its
// outcome, and back to the menu.
constexpr std::string_view kDemo = R"(# zelto's demo: one jewel-catch duel, from the splash back to the menu.
prompts yes
scene scene_Login 120
# A data folder signed in already goes straight to "Mulai Main".
if-first CanvasLogin/BtnOpenLogin CanvasLogin/BtnEnterGame 60
click CanvasLogin/BtnOpenLogin
click CanvasLogin/LoginMethods/BtnVorkaId
type CanvasLogin/VorkaIdPanel/InputVorkaId AB12CD
click CanvasLogin/VorkaIdPanel/BtnMasuk
close-if CanvasAdsAgreement/Panel/BtnAgree 10
end
click CanvasLogin/BtnEnterGame 30
scene scene_Menu
close-if AdPlaceholder/BtnCloseAd 10
close-if CanvasMenuRoot/CanvasRootParent/PopupQuestComplete/Panel/BtnClaim 4
close-if CanvasMenuRoot/CanvasRootParent/CanvasDailyReward/Panel/BtnClose 4
close-if CanvasMenuRoot/CanvasRootParent/CanvasAnnouncement/Panel/BtnNext 2
close-if CanvasMenuRoot/CanvasRootParent/CanvasAnnouncement/Panel/BtnNext 2
close-if CanvasMenuRoot/CanvasRootParent/CanvasAnnouncement/Panel/BtnTutup 2
click-text Jewel 30
click CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PropertyList/Content/UnitProperty0/BtnPlay
close-if CanvasDetailTurnament/Panel/BtnClose 2
click CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PopupProperty/Panel/BtnGoldenTicket
scene scene_CatchGame 60
play
outcome
click CanvasResult/BtnClose 30
scene scene_Menu
wait CanvasMainMenuEvent/MainScroll/Content/GeneralEventRow/Content/GeneralGameCard
print back in the menu
)";

// "2.5" passes; "2s" and "-1" do not. Parse uses only the verdict, as the step keeps its arguments
// as text.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

// Unlike ParseSeconds it accepts negative values, which are valid as coordinates here.
bool ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The counts leave out the verb, and indexes start at 0 after it: in `click PATH 30` the path is
// argument 0 and the seconds are argument 1.
struct Shape {
    std::string_view verb;
    size_t minArgs, maxArgs;
    int secondsArg;  // index of an optional seconds argument, -1 when none
};

// The 99 is for verbs with free text, whose words are counted one by one: `type` takes a path and
// up to 98 words. `sleep` has its seconds at index 0 with a minimum of one argument, so there they
// are required.
constexpr Shape kShapes[] = {
    {"wait", 1, 2, 1},       {"scene", 1, 2, 1},  {"click", 1, 2, 1},      {"close-if", 1, 2, 1},
    {"type", 2, 99, -1},     {"drag", 5, 5, -1},  {"drag-screen", 4, 4, -1}, {"back", 0, 0, -1},
    {"sleep", 1, 1, 0},      {"print", 0, 99, -1}, {"prompts", 1, 1, -1},   {"play", 0, 1, 0},
    {"outcome", 0, 1, 0},    {"screenshot", 1, 1, -1}, {"click-text", 1, 2, 1},
    {"if-first", 2, 3, 2},   {"end", 0, 0, -1},
};

} // namespace

// An empty view means the name is not built in, and Load then tries it as a file.
std::string_view Script::BuiltIn(std::string_view name) { return name == "demo" ? kDemo : std::string_view(); }

std::optional<Script> Script::Parse(std::string_view text, const std::string& name, std::string& error) {
    Script script{.name = name, .steps = {}};
    std::istringstream in{std::string(text)};
    std::string raw;
    std::vector<size_t> open;  // the if-first steps whose `end` is still to come
    for (int line = 1; std::getline(in, raw); ++line) {
        // A '#' starts a comment anywhere in a line, also within the text of `type`. Only a line
        // that begins with `print` in its first column keeps it.
        if (const size_t hash = raw.find('#'); hash != std::string::npos && raw.rfind("print", 0) != 0)
            raw.erase(hash);
        std::istringstream words(raw);
        ScriptStep step{.line = line, .verb = {}, .args = {}, .rest = {}, .skipTo = 0};
        // Blank lines and pure comments give no step but still count as lines, so the reported
        // numbers match the file.
        if (!(words >> step.verb)) continue;
        for (std::string w; words >> w;) step.args.push_back(w);
        auto fail = [&](const std::string& why) {
            error = name + " line " + std::to_string(line) + ": " + why;
            return std::nullopt;
        };
        const Shape* shape = nullptr;
        for (const Shape& s : kShapes)
            if (s.verb == step.verb) shape = &s;
        if (!shape) return fail("unknown step '" + step.verb + "'");
        if (step.args.size() < shape->minArgs || step.args.size() > shape->maxArgs)
            return fail("wrong number of arguments for '" + step.verb + "'");
        double seconds = 0;
        // Tested only when the argument is there; leaving out optional seconds is no error.
        if (shape->secondsArg >= 0 && step.args.size() > static_cast<size_t>(shape->secondsArg) &&
            !ParseSeconds(step.args[static_cast<size_t>(shape->secondsArg)], seconds))
            return fail("'" + step.verb + "' takes seconds, not '" + step.args[static_cast<size_t>(shape->secondsArg)] + "'");
        // `drag` names a path first, so its four numbers start at index 1; `drag-screen` has
        // numbers only.
        if (step.verb == "drag" || step.verb == "drag-screen")
            for (size_t i = step.verb == "drag" ? 1 : 0; i < step.args.size(); ++i)
                if (!ParseNumber(step.args[i])) return fail("'" + step.verb + "' takes screen coordinates, not '" + step.args[i] + "'");
        if (step.verb == "prompts" && step.args[0] != "yes" && step.args[0] != "no" && step.args[0] != "off")
            return fail("'prompts' takes yes, no or off");
        // The free text: after the verb (print) or after the path (type), spaces kept.
        const size_t verbAt = raw.find(step.verb) + step.verb.size();
        if (step.verb == "print") {
            // Cut from the raw line, since splitting into words would lose repeated spaces.
            const size_t from = raw.find_first_not_of(" \t", verbAt);
            step.rest = from == std::string::npos ? "" : raw.substr(from);
        } else if (step.verb == "type") {
            // The search starts behind the verb: in `type e hello` the path "e" would otherwise be
            // found inside "type".
            const size_t pathAt = raw.find(step.args[0], verbAt) + step.args[0].size();
            const size_t from = raw.find_first_not_of(" \t", pathAt);
            step.rest = from == std::string::npos ? "" : raw.substr(from);
            // Removes the carriage return of a file with Windows line ends, and the blanks left
            // before a comment that was cut off.
            while (!step.rest.empty() && (step.rest.back() == ' ' || step.rest.back() == '\t' || step.rest.back() == '\r'))
                step.rest.pop_back();
        }
        if (step.verb == "if-first") open.push_back(script.steps.size());
        if (step.verb == "end") {
            if (open.empty()) return fail("'end' without an 'if-first'");
            // The `end` is not in the list yet, so size() is its own index and +1 is the step
            // after it. In the demo `if-first` is step 2 and `end` step 8, which makes skipTo 9.
            // Taking the last open entry lets blocks nest.
            script.steps[open.back()].skipTo = script.steps.size() + 1;
            open.pop_back();
        }
        script.steps.push_back(std::move(step));
    }
    // With several blocks open, the innermost one is named.
    if (!open.empty()) {
        error = name + " line " + std::to_string(script.steps[open.back()].line) + ": 'if-first' without an 'end'";
        return std::nullopt;
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& nameOrFile, std::string& error) {
    // The built-in name wins over a file of the same name.
    if (const std::string_view builtIn = BuiltIn(nameOrFile); !builtIn.empty()) return Parse(builtIn, nameOrFile, error);
    std::ifstream file(nameOrFile, std::ios::binary);
    if (!file) {
        error = "no built-in script or readable file named '" + nameOrFile + "' (built in: demo)";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives a valid script without steps.
    text << file.rdbuf();
    return Parse(text.str(), nameOrFile, error);
}
