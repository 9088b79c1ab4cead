#pragma once
// The check that the client services (remote configuration, authentication,
// database, messaging, analytics) can run on this device. Locally they always
// can: the check reports Available unless a test scripts another status.
#include <memory>
#include <string_view>

#include "platform/engine/AsyncOperation.hpp"

namespace services {

/// The outcome of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// The status's name as written above ("Available", "UnavailableMissing"...).
std::string_view ToString(DependencyStatus status);

class ClientServices {
public:
    ClientServices() = delete;

    /// Checks (and would repair) what the services need. Completes in step 2
    /// of a later frame with the scripted status (Available by default);
    /// never fails.
    static std::shared_ptr<engine::AsyncOperationOf<DependencyStatus>> CheckAndFixDependenciesAsync();

    /// What later checks report, until reset.
    static void ScriptDependencyStatus(DependencyStatus status);
    /// Checks started since the last reset.
    static int CheckCount();
    static void ResetForTests();
};

} // namespace services
