#pragma once
// Tests start every case from a fresh run: this puts every run-wide static of
// the client back to its process-start value.

/// Resets DataCenter, TemporaryData, the wallet's notification hook and the
/// notification broadcast to their initial values.
void ResetRunStateForTests();
