/*
 * Converts between plain text and the escaped forms used in URLs and form bodies, and compares
 * header names. `EncodeForm` and `FileUrl` share one encoder and differ in the characters they
 * keep; `DecodeForm` splits a body into pairs, then decodes each side.
 */
#include "platform/net/HttpRequest.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace net {
namespace {
// Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
void PercentEncode(std::string& out, std::string_view text, std::string_view keep) {
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos)
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FormDecode(std::string_view text) {
    std::string plain(text);
    // Must come before the percent decoding, or an escaped plus would turn into a space: "a+b%2Bc"
    // gives "a b+c".
    std::replace(plain.begin(), plain.end(), '+', ' ');
    return PercentDecode(plain);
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

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, "A". An incomplete or invalid escape such as "%4" or "%zz"
        // is kept as it stands.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its field. "a=1&&b" gives ("a",
// "1") and ("b", ""); "x=1=2" splits at the first "=".
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) fields.emplace_back(FormDecode(pair), std::string());
        else fields.emplace_back(FormDecode(pair.substr(0, eq)), FormDecode(pair.substr(eq + 1)));
    }
    return fields;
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
