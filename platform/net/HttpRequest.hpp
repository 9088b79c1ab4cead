#pragma once
// One HTTP (or file://) request as the client sends it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// http://, https:// or file:// (redirects stay on http and https).
    std::string url{};
    /// Sent as given. Values may be credentials: they are never logged.
    std::vector<HttpHeader> headers{};
    std::string body{};
    /// Whole transfer, seconds of real time; 0: no limit.
    double timeoutSeconds = 30.0;
    /// Until connected, seconds of real time.
    double connectTimeoutSeconds = 10.0;
    /// The transfer fails when no byte moved for this long (real time); 0: never.
    double stallSeconds = 30.0;
    /// Not empty: the body is written to this file instead of memory; a failed
    /// transfer leaves no file there.
    std::string downloadPath{};
};

/// "a=1&b=x%20y": the fields percent-encoded, in the order given.
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
/// "%XX" as the byte it stands for; everything else, "+" and a "%" without
/// two hexadecimal digits included, as it is.
std::string PercentDecode(std::string_view text);
/// The fields of a form-encoded body, in order: "+" is a blank and "%XX" a
/// byte; a "%" without two hexadecimal digits stays as it is.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body);
/// Header names compare without regard to case.
bool HeaderNamesEqual(std::string_view a, std::string_view b);
/// "file:///a/b%20c" for the absolute path "/a/b c".
std::string FileUrl(std::string_view absolutePath);

} // namespace net
