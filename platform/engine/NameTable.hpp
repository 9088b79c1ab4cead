#pragma once
// The names that the histories kept for tests record (clips, animation states
// and events, sound sources), each kept once for the whole run: a record holds
// a view of the kept copy, so recording a known name does not allocate however
// long it is. The templates fix that set of names, so the table stays small.
#include <string>
#include <string_view>

namespace engine {

class NameTable {
public:
    /// The kept copy of `name`; the same object for the same text, valid until exit.
    static const std::string& Intern(std::string_view name);
};

} // namespace engine
