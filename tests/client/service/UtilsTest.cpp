/*
 * Checks the helpers behind a browser sign-in: hashing a verifier into a code challenge, unpadded
 * URL-safe Base64, reading the pairs of a redirect link, and picking a free local port. The
 * helpers are static calls without shared state, so most cases are tables of inputs with fixed
 * expected results.
 */
#include "client/service/Utils.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(UtilsTest, TheCodeChallengeIsTheS256OfTheVerifier) {
    // The worked example of the PKCE standard.
    EXPECT_EQ(Utils::CreateCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    EXPECT_EQ(Utils::Base64UrlEncodeNoPadding(Utils::SHA256ASCII("abc")),
              "ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0");
    // The two UTF-8 bytes C3 A9 are one character and become a single '?', so replacement works
    // per character and not per byte.
    EXPECT_EQ(Utils::SHA256ASCII("caf\xC3\xA9"), Utils::SHA256ASCII("caf?")) << "a character outside ASCII is '?'";
}

TEST(UtilsTest, Base64UrlHasNoPaddingAndTheUrlAlphabet) {
    // Leftover bytes shorten the text instead of adding '=': one byte gives two characters, two
    // give three. FB FF BF splits into the 6-bit values 62, 63, 62, 63, which are '-' and '_' in
    // the URL alphabet.
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{}, ""},
        {Bytes("f"), "Zg"},
        {Bytes("fo"), "Zm8"},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg"},
        {{0xFB, 0xFF, 0xBF}, "-_-_"},
        {{0xFF, 0xFF}, "__8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::Base64UrlEncodeNoPadding(c.bytes), c.text) << c.text;
}

TEST(UtilsTest, ParseQueryStringReadsEveryPairOfTheWholeLink) {
    // A name is the run of word characters right before '=', so my-key=1 is stored as key.
    // Repeated names are joined with a comma, an empty value drops the pair, '+' stays a plus, and
    // broken escapes such as %zz are kept as they are. Names are case-sensitive.
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, const char*>> present;  // name, value
        std::vector<const char*> absent;
    } cases[] = {
        {"zelto.auth:/oauth2callback?state=s-1&code=4%2F0Ab&scope=openid%20email+profile",
         {{"state", "s-1"}, {"code", "4/0Ab"}, {"scope", "openid email+profile"}}, {"zelto", "auth"}},
        {"zelto.auth:/oauth2callback", {}, {"oauth2callback"}},
        {"x?a=1&a=2&b=3", {{"a", "1,2"}, {"b", "3"}}, {}},
        {"x?empty=&code=c", {{"code", "c"}}, {"empty"}},
        {"x?v=a=b&w==", {{"v", "a=b"}, {"w", "="}}, {}},
        {"x?bad=%zz%4&pct=%41%c3%a9", {{"bad", "%zz%4"}, {"pct", "A\xC3\xA9"}}, {}},
        {"x?my-key=1&ke.y=2", {{"key", "1"}, {"y", "2"}}, {"my-key", "ke.y", "my"}},
        {"x?Code=1", {{"Code", "1"}}, {"code"}},
        {"", {}, {"code"}},
        {"=&==&&", {}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NameValueCollection parsed = Utils::ParseQueryString(c.text);
        // The count catches extra pairs that the absent list does not name.
        EXPECT_EQ(parsed.Count(), c.present.size());
        for (const auto& [name, value] : c.present) EXPECT_EQ(parsed.Get(name), std::optional<std::string>(value)) << name;
        for (const char* name : c.absent) EXPECT_FALSE(parsed.Has(name)) << name;
    }
}

TEST(UtilsTest, TheRandomUnusedPortIsFreeOnLoopback) {
    const int port = Utils::GetRandomUnusedPort();
    ASSERT_GT(port, 0);
    ASSERT_LT(port, 65536);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // Binding the same port succeeds only if the helper has released it.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << "the listener was stopped";
    ::close(fd);
}

} // namespace
