#pragma once
// The one HTTP call the browser sign-in makes: a form-encoded POST. The
// program binds it to its HTTP client; tests answer it themselves.
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Fields in the order they are sent; the transport form-encodes them.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct FormPostResponse {
    int status = 0;     // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why the request failed (transport or HTTP error); empty when it did not
};

/// Sends `fields` to `url`; `done` runs once, on the main thread, on a later frame.
using FormPost = std::function<void(const std::string& url, const FormFields& fields,
                                    std::function<void(const FormPostResponse&)> done)>;
