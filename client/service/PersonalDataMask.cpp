/*
 * Masks personal data in a text by four regex passes, each working on the result of the one
 * before. Values after a known key go first, then e-mail addresses, phone numbers and finally long
 * runs, where LooksLikeName spares readable identifiers. ReplaceAll drives each pass and leaves
 * the text between matches as it was.
 */
#include "client/service/PersonalDataMask.hpp"

#include <algorithm>
#include <functional>
#include <regex>

namespace {

// Each search starts where the last match ended, so "^" in a pattern matches there too, not just
// at the start of the text.
std::string ReplaceAll(const std::string& text, const std::regex& pattern,
                       const std::function<std::string(const std::smatch&)>& replace) {
    std::string out;
    auto begin = text.cbegin();
    std::smatch m;
    while (std::regex_search(begin, text.cend(), m, pattern)) {
        out.append(begin, m[0].first);
        out += replace(m);
        begin = m[0].second;
    }
    out.append(begin, text.cend());
    return out;
}

// Long readable names ("EVENT_RAMADHAN_2026_PlatinumTier") are words joined
// by underscores, each all letters or a short number; tokens are not.
bool LooksLikeName(const std::string& run) {
    size_t parts = 0, start = 0;
    // "<=" lets a trailing underscore yield one last empty part, so "AB_" is rejected; a run with
    // no underscore has one part and fails the final count.
    while (start <= run.size()) {
        const size_t end = std::min(run.find('_', start), run.size());
        const std::string_view part(run.data() + start, end - start);
        const bool letters = !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        const bool shortNumber = !part.empty() && part.size() <= 4 &&
                                 std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!letters && !shortNumber) return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

} // namespace

std::string PersonalDataMask::Mask(std::string_view input) {
    // The value ends at a comma, semicolon or white space, so "token=abc,x" becomes "token=***,x".
    static const std::regex keyed(R"(((?:token|password|accesskey|access_key)\s*[=:]\s*)([^,;\s]+))", std::regex::icase);
    static const std::regex email(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)+)");
    // Indonesian mobile numbers, national or international form, digits
    // grouped by spaces, dashes or dots or not; the prefix group keeps word boundaries.
    static const std::regex phone(R"((^|[^0-9A-Za-z+])((?:\+?62|0)[ .\-]?8(?:[ .\-]?[0-9]){7,11})(?![0-9A-Za-z]))");
    // Dots and dashes belong to the run, so a dotted token is matched as one piece; 31 characters
    // are still left alone.
    static const std::regex token(R"([A-Za-z0-9_\-.]{32,})");

    std::string text(input);
    text = ReplaceAll(text, keyed, [](const std::smatch& m) { return m[1].str() + "***"; });
    text = ReplaceAll(text, email, [](const std::smatch& m) { return m[0].str().substr(0, 1) + "***@***"; });
    text = ReplaceAll(text, phone, [](const std::smatch& m) {
        // The shortest match has nine characters ("0", "8" and seven digits), so the subtraction
        // cannot wrap. Separators are starred as well: "0812-3456-7890" becomes twelve stars and
        // "90".
        const std::string number = m[2].str();
        return m[1].str() + std::string(number.size() - 2, '*') + number.substr(number.size() - 2);
    });
    text = ReplaceAll(text, token, [](const std::smatch& m) {
        const std::string run = m[0].str();
        return LooksLikeName(run) ? run : std::string("***");
    });
    return text;
}
