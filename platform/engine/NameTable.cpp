#include "platform/engine/NameTable.hpp"

#include <mutex>
#include <set>

namespace engine {

const std::string& NameTable::Intern(std::string_view name) {
    // Set nodes never move, so the views handed out stay valid.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return *it;
}

} // namespace engine
