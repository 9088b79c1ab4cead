/*
 * Looks up headers, gives one failure text for a response, and turns byte counts into operation
 * progress.
 */
#include "platform/net/HttpResponse.hpp"

#include <fmt/format.h>

#include "platform/net/HttpOperation.hpp"

namespace net {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& header : headers)
        if (HeaderNamesEqual(header.name, name)) return header.value;
    return {};
}

std::string HttpResponse::ErrorText() const {
    if (!transportError.empty()) return transportError;
    if (IsSuccess()) return {};
    return fmt::format("HTTP {}", statusCode);
}

void HttpOperation::SetBytes(int64_t received, int64_t expected) {
    received_ = received;
    expected_ = expected;
    // An unknown total leaves progress where it was; 50 of 200 bytes gives 0.25.
    if (expected > 0) SetProgress(static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

} // namespace net
