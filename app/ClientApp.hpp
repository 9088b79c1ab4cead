#pragma once
// Boots the client and runs it: in a window when a display is there, headless otherwise.
#include "app/CommandLine.hpp"

/// Returns the process exit code.
int RunClient(const CommandLine& options);

/// Resets every run-wide static of the client and the engine, for tests.
void ResetForTests();
