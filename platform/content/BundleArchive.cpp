/*
 * Unpacks a ustar archive held in memory into a map from entry name to entry bytes. Read walks it
 * in 512-byte blocks, a header and then the padded content, and hands out the map only after it
 * has met the end marker. The lookups work on that map alone: ReadSettings adds the suffix to the
 * key, and ReadJson parses what Find returns.
 */
#include "platform/content/BundleArchive.hpp"

#include <fmt/format.h>

#include "platform/engine/JsonRecord.hpp"

namespace content {
namespace {

constexpr size_t kBlock = 512;

// Cuts the field at its first NUL; with none, find gives npos and the full length stays.
std::string_view Field(std::string_view header, size_t offset, size_t length) {
    std::string_view field = header.substr(offset, length);
    return field.substr(0, field.find('\0'));
}

// Text without a digit is refused, so a blank size is not taken for 0. As an example, 0000017
// gives 1 * 8 + 7 = 15. Twelve digits need 36 bits, so the size field cannot overflow value.
bool ParseOctal(std::string_view text, uint64_t& value) {
    value = 0;
    bool any = false;
    for (char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '7') return false;
        value = value * 8 + static_cast<uint64_t>(c - '0');
        any = true;
    }
    return any;
}

bool IsZeroBlock(std::string_view block) { return block.find_first_not_of('\0') == std::string_view::npos; }

} // namespace

std::shared_ptr<const BundleArchive> BundleArchive::Read(std::string_view bytes, std::string* error) {
    auto archive = std::make_shared<BundleArchive>();
    auto fail = [&](std::string why) {
        if (error) *error = "not a bundle: " + why;
        return nullptr;
    };
    size_t at = 0;
    for (;;) {
        // An archive that stops right after its last entry is refused here too, as the zero block
        // is required.
        if (at + kBlock > bytes.size()) return fail("it ends inside an entry header");
        const std::string_view header = bytes.substr(at, kBlock);
        if (IsZeroBlock(header)) break; // the end marker
        if (Field(header, 257, 5) != "ustar") return fail("an entry header is damaged");
        uint64_t size = 0;
        if (!ParseOctal(Field(header, 124, 12), size)) return fail("an entry size is damaged");
        const char type = header[156];
        std::string name(Field(header, 0, 100));
        if (std::string_view prefix = Field(header, 345, 155); !prefix.empty()) name = std::string(prefix) + "/" + name;
        at += kBlock;
        // The test at the top of the loop keeps at within bytes.size(), so the subtraction cannot
        // wrap.
        if (size > bytes.size() - at) return fail(fmt::format("entry '{}' is cut short", name));
        // Rounds up to whole blocks: 700 bytes take (700 + 511) / 512 * 512 = 1024, and 0 stays 0.
        const size_t padded = (static_cast<size_t>(size) + kBlock - 1) / kBlock * kBlock;
        if (type == '0' || type == '\0') {
            if (name.starts_with("./")) name.erase(0, 2);
            // A later entry of the same name replaces the earlier one.
            archive->entries_[name] = std::string(bytes.substr(at, static_cast<size_t>(size)));
        }
        // Folders and extended headers carry nothing a factory reads.
        at += std::min(padded, bytes.size() - at);
    }
    return archive;
}

const BundleArchive& BundleArchive::Empty() {
    static const BundleArchive empty;
    return empty;
}

const std::string* BundleArchive::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> BundleArchive::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries_) names.push_back(name);
    return names;
}

bool BundleArchive::ReadJson(std::string_view name, Json& out, std::string* error) const {
    const std::string* bytes = Find(name);
    if (!bytes) {
        if (error) *error = fmt::format("the bundle holds no '{}'", name);
        return false;
    }
    Json value = jsonrecord::ParseJson(*bytes);
    if (value.is_discarded()) {
        if (error) *error = fmt::format("'{}' in the bundle is not JSON", name);
        return false;
    }
    out = std::move(value);
    return true;
}

bool BundleArchive::ReadSettings(std::string_view key, Json& out, std::string* error) const {
    return ReadJson(std::string(key) + ".json", out, error);
}

} // namespace content
