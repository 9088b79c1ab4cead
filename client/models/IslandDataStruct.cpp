/*
 * Clears the two dictionaries filled on the client and leaves the received island values
 * untouched.
 */
#include "client/models/IslandDataStruct.hpp"

void IslandProfile::Mapper() {
    dictBuildingState.clear();
    dictBuildingMax.clear();
}
