/*
 * Stores the latest text and a counter in one static state, and passes each text on to a writer if
 * one is installed.
 */
#include "platform/services/Clipboard.hpp"

#include "platform/engine/Log.hpp"

namespace services {
namespace {
struct ClipboardState {
    std::string text;
    int setCount = 0;
    Clipboard::SystemWriter writer;
};
ClipboardState& State() {
    static ClipboardState state;
    return state;
}
} // namespace

void Clipboard::SetText(std::string text) {
    ClipboardState& s = State();
    s.text = std::move(text);
    // Counts every call, including repeated texts and ones the writer refuses.
    ++s.setCount;
    // The text itself is not logged: it may be the player's own data.
    if (s.writer && !s.writer(s.text)) engine::Log::Warning("Clipboard: the system clipboard refused the text");
}

// The reference is to the stored string itself, so the next SetText changes what it shows.
const std::string& Clipboard::GetText() { return State().text; }

int Clipboard::SetCount() { return State().setCount; }

void Clipboard::SetSystemWriter(SystemWriter writer) { State().writer = std::move(writer); }

void Clipboard::ResetForTests() { State() = ClipboardState{}; }

} // namespace services
