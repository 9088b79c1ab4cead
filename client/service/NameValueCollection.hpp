#pragma once
// Names with their values, as a query string gives them: a name may come more
// than once, and reading it then gives every value joined by commas.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NameValueCollection {
public:
    void Add(std::string name, std::string value) {
        for (auto& [n, values] : entries_)
            if (n == name) {
                values.push_back(std::move(value));
                return;
            }
        entries_.push_back({std::move(name), {std::move(value)}});
    }

    /// The values under `name` (case-sensitive) joined by ","; none when absent.
    std::optional<std::string> Get(std::string_view name) const {
        for (const auto& [n, values] : entries_) {
            if (n != name) continue;
            std::string joined = values.front();
            for (size_t i = 1; i < values.size(); ++i) joined += "," + values[i];
            return joined;
        }
        return std::nullopt;
    }

    bool Has(std::string_view name) const { return Get(name).has_value(); }
    /// The number of distinct names.
    size_t Count() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> entries_;
};
