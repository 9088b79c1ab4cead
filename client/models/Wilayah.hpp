#pragma once
// The region lookup's records (URL_GetLocation): the provinces, or the
// cities of one province.
#include <string>
#include <vector>

struct Wilayah {
    std::string name;
    int id = 0;
};

struct ResponWilayah {
    int code = 0;
    std::string error;  // empty means success
    std::string message;
    std::vector<Wilayah> detail;
};

struct StateRequest {
    std::string type = "state";
};

struct CityRequest {
    std::string type = "city";
    int stateId = 0;
};
