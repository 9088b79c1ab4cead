#pragma once
// The device's clipboard, for copying texts the player wants to paste
// elsewhere (their account id, their name). The text is always kept in memory
// (what headless runs and tests read); the desktop front-end also installs the
// system clipboard, which then receives every text as well.
// Main-thread only.
#include <functional>
#include <string>

namespace services {

class Clipboard {
public:
    /// Writes a text to the system clipboard; false when the system refused it.
    using SystemWriter = std::function<bool(const std::string& text)>;

    Clipboard() = delete;

    /// Puts `text` on the clipboard, replacing what was there. A system
    /// clipboard that refuses it is logged; the in-memory copy still holds it.
    static void SetText(std::string text);
    /// The text last put on the clipboard by this run; empty before any.
    static const std::string& GetText();
    /// Texts put on the clipboard since the last reset.
    static int SetCount();

    /// Installed by the desktop front-end; null goes back to memory only.
    static void SetSystemWriter(SystemWriter writer);

    /// Empties the clipboard and removes the system writer.
    static void ResetForTests();
};

} // namespace services
