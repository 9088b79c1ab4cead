#include "platform/net/HttpResponse.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/net/HttpOperation.hpp"

namespace net {
namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& header : headers)
        if (EqualsIgnoringCase(header.name, name)) return header.value;
    return {};
}

std::string HttpResponse::ErrorText() const {
    if (!transportError.empty()) return transportError;
    if (IsSuccess()) return {};
    return fmt::format("HTTP {}", statusCode);
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    auto encode = [](std::string& out, std::string_view text) {
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') out.push_back(static_cast<char>(c));
            else out += fmt::format("%{:02X}", c);
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        encode(out, name);
        out.push_back('=');
        encode(out, value);
    }
    return out;
}

void HttpOperation::SetBytes(int64_t received, int64_t expected) {
    received_ = received;
    expected_ = expected;
    if (expected > 0) SetProgress(static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

} // namespace net
