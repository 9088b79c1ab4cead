/*
 * Provides the PKCE hashing and encoding, the reading of a deep link's query and the search for a
 * free loopback port. CreateCodeChallenge chains the digest into the encoder; the other helpers
 * stand alone and no state is kept between calls.
 */
#include "client/service/Utils.hpp"

#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/Log.hpp"
#include "platform/net/HttpRequest.hpp"

namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::vector<uint8_t> Utils::SHA256ASCII(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // In UTF-8 only the lead byte adds a "?", and continuation bytes (0x80 to 0xBF) are
        // dropped: "é" (C3 A9) gives one "?", not two.
        if (u < 0x80) ascii += c;
        else if (u >= 0xC0) ascii += '?';  // the lead byte of a character outside ASCII
    }
    std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size(), digest.data());
    return digest;
}

std::string Utils::Base64UrlEncodeNoPadding(std::span<const uint8_t> bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // Rounds up to the exact unpadded length: a 32-byte digest needs (128 + 2) / 3 = 43
    // characters.
    out.reserve((bytes.size() * 4 + 2) / 3);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One left-over byte gives two characters and two give three, with the missing bits zero: the
    // single byte FF yields the indices 63 and 48, "_w".
    if (rest > 0) {
        const uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        if (rest == 2) out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Utils::CreateCodeChallenge(std::string_view verifier) { return Base64UrlEncodeNoPadding(SHA256ASCII(verifier)); }

NameValueCollection Utils::ParseQueryString(std::string_view text) {
    NameValueCollection result;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        size_t nameEnd = i;
        while (nameEnd < text.size() && IsWordChar(text[nameEnd])) ++nameEnd;
        // A name must be followed by "=" and at least one character other than "&".
        if (nameEnd + 1 >= text.size() || text[nameEnd] != '=' || text[nameEnd + 1] == '&') {
            i = nameEnd;  // no later start inside this run can match either
            continue;
        }
        size_t valueEnd = text.find('&', nameEnd + 1);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
        // Decoding comes after the split at "&", so a "%26" inside a value becomes "&" without
        // ending it. A further "=" stays in the value: "a=b=c" gives "b=c".
        result.Add(std::string(text.substr(i, nameEnd - i)),
                   net::PercentDecode(text.substr(nameEnd + 1, valueEnd - nameEnd - 1)));
        i = valueEnd;
    }
    return result;
}

int Utils::GetRandomUnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then reads the choice back.
    addr.sin_port = 0;
    socklen_t size = sizeof addr;
    int port = 0;
    // If any step fails, port stays 0, and the socket is closed either way, which also frees the
    // port for the caller to bind.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 1) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    if (port == 0) engine::Log::Warning("No free loopback port could be had");
    return port;
}
