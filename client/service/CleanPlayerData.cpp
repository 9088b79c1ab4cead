/*
 * Turns a request flag into one backend call: the flag is cleared before the object is created, so
 * asking again with the same variable returns nullptr, and the component's start then sends the
 * function.
 */
#include "client/service/CleanPlayerData.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/GameObject.hpp"

engine::GameObject* CleanPlayerData::CreateIfRequested(bool& isCleanPlayerData) {
    if (!isCleanPlayerData) return nullptr;
    isCleanPlayerData = false;
    auto* object = engine::GameObject::Create("CleanPlayerData");
    object->AddComponent<CleanPlayerData>();
    return object;
}

void CleanPlayerData::Start() {
    PlayfabAPIAzureFunction::ExecuteFunction(CONSTANT_VARIABLE::AzureFunctionName::CleanPlayerData, nullptr, nullptr,
                                             nullptr, false);
}
