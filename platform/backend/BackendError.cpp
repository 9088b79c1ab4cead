/*
 * Builds the two kinds of backend error, a server refusal and a transport failure, and formats
 * either one as a single line for logs.
 */
#include "platform/backend/BackendError.hpp"

#include <fmt/format.h>

namespace backend {

BackendError BackendError::Make(int code, std::string name, std::string message, int httpCode) {
    return BackendError{code, std::move(name), std::move(message), httpCode};
}

// The HTTP code 0 set here is what `IsTransport` tests, so an error built through `Make` needs a
// nonzero `httpCode` to count as a server answer.
BackendError BackendError::Transport(std::string message) {
    return BackendError{ConnectionError, "ConnectionError", std::move(message), 0};
}

// A transport failure with the message "timeout" reads "ConnectionError (2): timeout"; the HTTP
// code is not part of the text.
std::string BackendError::GenerateErrorReport() const {
    return fmt::format("{} ({}): {}", errorCodeName, errorCode, errorMessage);
}

} // namespace backend
