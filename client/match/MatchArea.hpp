#pragma once
// The match area's one entry point, called by the app at start and by tests.

/// Registers the in-match templates and installs the integrity guard's
/// failure handler ("integrity_violation", then the app leaves).
void RegisterMatchArea();

/// Puts the match statics (game over, pause, power-up, mission reset, the
/// score keeper and progress text instances) back to their start values.
void ResetMatchStateForTests();
