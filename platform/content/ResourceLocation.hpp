#pragma once
// Where the content catalogue finds one entry: the key it was asked by, the
// catalogue's internal id and the kind of entry.
#include <string>

namespace content {

struct ResourceLocation {
    std::string primaryKey;
    std::string internalId;
    std::string resourceType;

    bool operator==(const ResourceLocation&) const = default;
};

} // namespace content
