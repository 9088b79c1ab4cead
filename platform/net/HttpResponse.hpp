#pragma once
// What came back for one request.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.hpp"

namespace net {

struct HttpResponse {
    /// The HTTP status; 200 for a file:// read; 0 when no answer arrived.
    long statusCode = 0;
    /// The body (empty when it went to the request's downloadPath).
    std::string body{};
    std::vector<HttpHeader> headers{};
    /// Why no answer arrived (no connection, time-out, unreadable file,
    /// aborted); empty when one did.
    std::string transportError{};
    /// Bytes of body received.
    int64_t bytesReceived = 0;

    bool IsTransportError() const { return !transportError.empty(); }
    /// An answer with a 2xx status.
    bool IsSuccess() const { return transportError.empty() && statusCode >= 200 && statusCode < 300; }
    /// The first header named `name` (case-insensitive); empty when absent.
    std::string Header(std::string_view name) const;
    /// The failure text: the transport error, or "HTTP <status>"; empty on success.
    std::string ErrorText() const;
};

} // namespace net
