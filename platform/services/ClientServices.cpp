/*
 * Answers a dependency check with a scripted status held in one function-local static, which also
 * counts the checks.
 */
#include "platform/services/ClientServices.hpp"

#include "platform/engine/MainThreadQueue.hpp"

namespace services {
namespace {
struct State {
    DependencyStatus scripted = DependencyStatus::Available;
    int checks = 0;
};
State& S() {
    static State s;
    return s;
}
} // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

std::shared_ptr<engine::AsyncOperationOf<DependencyStatus>> ClientServices::CheckAndFixDependenciesAsync() {
    auto op = std::make_shared<engine::AsyncOperationOf<DependencyStatus>>();
    ++S().checks;
    // Read at the time of the call, so a status scripted afterwards affects later checks only. The
    // queued function owns the operation and the status, so a reset does not stop a check already
    // started from completing.
    const DependencyStatus status = S().scripted;
    engine::MainThreadQueue::Main().Post([op, status] { op->Succeed(status); });
    return op;
}

void ClientServices::ScriptDependencyStatus(DependencyStatus status) { S().scripted = status; }
int ClientServices::CheckCount() { return S().checks; }
// Assigning a fresh State restores both defaults together, Available and zero checks.
void ClientServices::ResetForTests() { S() = State{}; }

} // namespace services
