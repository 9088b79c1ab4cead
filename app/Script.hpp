#pragma once
// A script of steps that drives the client as a person would, one step per
// line ('#' starts a comment):
//   wait PATH [SECONDS]          until the widget at PATH is shown (default 30 s)
//   scene NAME [SECONDS]         until scene NAME is active and the curtain is up (default 60 s)
//   click PATH [SECONDS]         click the widget once it is shown (default 10 s)
//   close-if PATH [SECONDS]      click the widget if it shows within SECONDS (default 3 s), else go on
//   click-text WORD [SECONDS]    click the first shown text holding WORD (a card among look-alikes, default 10 s)
//   type PATH TEXT               replace the text of the input field at PATH by TEXT
//   drag PATH X1 Y1 X2 Y2        drag from one screen point to another, starting on PATH
//   drag-screen X1 Y1 X2 Y2      drag across the screen
//   back                         the back key
//   sleep SECONDS                let the client run
//   print TEXT                   write TEXT to the output
//   prompts yes|no|off           from now on answer the message pop-ups (and print them)
//   play [SECONDS]               the bot plays the running jewel-catch match to its end (default 240 s)
//   outcome [SECONDS]            wait for the result screen's outcome and print it (default 60 s)
//   screenshot FILE              write the window as PNG (headless: skipped)
//   if-first PATH OTHER [SECONDS] wait until PATH or OTHER shows (default 60 s); the steps up to
//                                the matching `end` run when PATH showed first, else are skipped
//   end                          closes an if-first
// Paths are those of ui::EventSystem::FindByPath. Times count run time: the
// virtual clock headless, the wall clock in the window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // the words after the verb
    std::string rest;               // the text after the verb's first argument (type) or after the verb (print)
    size_t skipTo = 0;              // if-first: the index of the step after its `end`
};

struct Script {
    std::string name;
    std::vector<ScriptStep> steps;

    /// Parses `text`; on an unknown step or bad arguments, empty with `error`
    /// naming the line ("demo line 3: unknown step 'jump'").
    static std::optional<Script> Parse(std::string_view text, const std::string& name, std::string& error);
    /// The built-in script `nameOrFile` ("demo"), or the script in that file.
    static std::optional<Script> Load(const std::string& nameOrFile, std::string& error);
    /// The text of a built-in script; empty for an unknown name.
    static std::string_view BuiltIn(std::string_view name);
};
