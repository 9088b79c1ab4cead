#include "platform/net/HttpRequest.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace net {
namespace {
void PercentEncode(std::string& out, std::string_view text, std::string_view keep) {
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos)
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
}
} // namespace

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        PercentEncode(out, name, {});
        out.push_back('=');
        PercentEncode(out, value, {});
    }
    return out;
}

bool HeaderNamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FileUrl(std::string_view absolutePath) {
    std::string out = "file://";
    PercentEncode(out, absolutePath, "/");
    return out;
}

} // namespace net
