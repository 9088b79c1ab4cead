#pragma once
// Boots the client and runs it: in a window when a display is there, headless otherwise.
#include <string>

#include "app/CommandLine.hpp"

namespace backend {
class LocalBackend;
}

/// Returns the process exit code.
int RunClient(const CommandLine& options);

/// Registers the client's scenes and templates with the current engine and
/// loads the splash at the end of the frame (the app's start and the client tests').
void StartGame();

/// Makes `local` the client's backend and points the endpoints of the browser
/// sign-in that the build left empty at its stand-ins.
void InstallLocalBackend(backend::LocalBackend& local);

/// Resets every run-wide static of the client and the engine, for tests.
void ResetForTests();

/// Where the local backend's server code writes realtime-database values (match
/// outcomes): the client's default database. The app and the client tests both use it.
void WriteRealtimeFromServer(const std::string& path, const std::string& rawJson);
