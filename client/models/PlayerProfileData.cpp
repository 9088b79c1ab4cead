/*
 * Supplies a fixed fallback name for profiles that have no display name.
 */
#include "client/models/PlayerProfileData.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"

std::string PlayerProfileData::GetDisplayName() const {
    return DisplayName.empty() ? std::string(CONSTANT_VARIABLE::ANONIM_NAME) : DisplayName;
}
