#pragma once
// The helpers of the browser sign-in: digests and encodings of PKCE, the
// reading of the browser's answer, and a free loopback port.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/service/NameValueCollection.hpp"

class Utils {
public:
    /// The SHA-256 digest (32 bytes) of the text's ASCII bytes; each character
    /// outside ASCII counts as "?".
    static std::vector<uint8_t> SHA256ASCII(std::string_view text);
    /// Base64 with "-" for "+", "_" for "/" and no "=" padding.
    static std::string Base64UrlEncodeNoPadding(std::span<const uint8_t> bytes);
    /// The S256 challenge of a PKCE code verifier.
    static std::string CreateCodeChallenge(std::string_view verifier);
    /// Every "name=value" of the text, scheme and path included: a name is a
    /// run of letters, digits and "_", the value runs up to the next "&" and
    /// is not empty. Values are percent-decoded ("+" stays "+"; a "%" not
    /// followed by two hexadecimal digits stays as it is).
    static NameValueCollection ParseQueryString(std::string_view text);
    /// A TCP port on 127.0.0.1 that the system reports free right now; 0 when
    /// none could be had.
    static int GetRandomUnusedPort();
};
