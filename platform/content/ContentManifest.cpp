/*
 * Turns the JSON text of a content manifest into checked lists of bundles and entries, and answers
 * lookups by key, name and label. Parse reads the bundles first and the entries after them, since
 * an entry may only name a bundle already read. The helpers report bad data by throwing, and Parse
 * turns that into an empty result with a message, so a caller gets a whole manifest or none.
 * Lookups scan the lists from the front.
 */
#include "platform/content/ContentManifest.hpp"

#include <fmt/format.h>

#include "platform/engine/JsonRecord.hpp"

namespace content {
namespace {

// A relative path inside the host: the manifest comes from outside.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash yields one more, empty part: for "a/" (size 2)
    // start becomes 2, the part is empty and the path is refused. For "a/b" (size 3) start goes 0,
    // 2, 4 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // The cast lets bytes from 0x80 up pass, since a signed char would make them negative and
        // so less than 0x21. Refusing '%' also keeps out an escaped dot such as %2e, which the
        // ".." test would not see.
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x21 || c == '?' || c == '#' || c == '%') return false;
        start = end + 1;
    }
    return true;
}

bool IsSha256Hex(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A missing member and a null both read as empty text; the caller decides whether empty is
// acceptable.
std::string Text(const Json& object, const char* member) {
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw JsonRecordError(fmt::format("'{}' must be text", member));
    return it->get<std::string>();
}

ContentBundle ReadBundle(const Json& j) {
    jsonrecord::RequireObject(j, "bundle");
    ContentBundle b;
    b.name = Text(j, "name");
    b.file = Text(j, "file");
    b.sha256 = Text(j, "sha256");
    // Must run before IsSha256Hex, which accepts lower-case digits only. The cast is needed
    // because tolower is undefined for negative char values.
    for (char& c : b.sha256) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto size = j.find("size");
    // Zero is accepted; a missing size, a negative one or a fraction such as 10.5 throws.
    if (size == j.end() || !size->is_number_integer() || size->get<int64_t>() < 0)
        throw JsonRecordError(fmt::format("bundle '{}': 'size' must be a byte count", b.name));
    b.size = size->get<int64_t>();
    if (b.name.empty()) throw JsonRecordError("a bundle has no name");
    if (!IsSafeRelativePath(b.file)) throw JsonRecordError(fmt::format("bundle '{}': file '{}' is not a path inside the host", b.name, b.file));
    if (!IsSha256Hex(b.sha256)) throw JsonRecordError(fmt::format("bundle '{}': 'sha256' is not a SHA-256 in hex", b.name));
    return b;
}

ContentEntry ReadEntry(const Json& j) {
    jsonrecord::RequireObject(j, "entry");
    ContentEntry e;
    e.key = Text(j, "key");
    e.type = Text(j, "type");
    e.bundle = Text(j, "bundle");
    if (e.key.empty()) throw JsonRecordError("an entry has no key");
    // Labels are optional, but one label that is not text rejects the whole manifest.
    if (auto labels = j.find("labels"); labels != j.end() && !labels->is_null()) {
        if (!labels->is_array()) throw JsonRecordError(fmt::format("entry '{}': 'labels' must be a list", e.key));
        for (const auto& label : *labels) {
            if (!label.is_string()) throw JsonRecordError(fmt::format("entry '{}': a label is not text", e.key));
            e.labels.push_back(label.get<std::string>());
        }
    }
    return e;
}

} // namespace

std::optional<ContentManifest> ContentManifest::Parse(std::string_view text, std::string* error) {
    const Json j = jsonrecord::ParseJson(text);
    if (j.is_discarded()) {
        if (error) *error = "the manifest is not JSON";
        return std::nullopt;
    }
    ContentManifest manifest;
    try {
        jsonrecord::RequireObject(j, "manifest");
        for (const char* list : {"bundles", "entries"})
            if (auto it = j.find(list); it == j.end() || !it->is_array())
                throw JsonRecordError(fmt::format("'{}' must be a list", list));
        for (const auto& b : j.at("bundles")) {
            ContentBundle bundle = ReadBundle(b);
            // FindBundle returns the first match, so a second bundle of the same name could never
            // be reached. Entry keys have no such check and may repeat.
            if (manifest.FindBundle(bundle.name)) throw JsonRecordError(fmt::format("bundle '{}' is listed twice", bundle.name));
            manifest.bundles_.push_back(std::move(bundle));
        }
        for (const auto& e : j.at("entries")) {
            ContentEntry entry = ReadEntry(e);
            // Because of this check, BundleOf finds a bundle for each entry that names one.
            if (!entry.bundle.empty() && !manifest.FindBundle(entry.bundle))
                throw JsonRecordError(fmt::format("entry '{}': no bundle '{}'", entry.key, entry.bundle));
            manifest.entries_.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        if (error) *error = fmt::format("the manifest is not valid: {}", e.what());
        return std::nullopt;
    }
    return manifest;
}

// The pointer leads into entries_, so it must not be used after the manifest is gone.
const ContentEntry* ContentManifest::FindEntry(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.key == key) return &e;
    return nullptr;
}

const ContentBundle* ContentManifest::FindBundle(std::string_view name) const {
    for (const auto& b : bundles_)
        if (b.name == name) return &b;
    return nullptr;
}

const ContentBundle* ContentManifest::BundleOf(std::string_view key) const {
    const ContentEntry* entry = FindEntry(key);
    return entry && !entry->bundle.empty() ? FindBundle(entry->bundle) : nullptr;
}

namespace {
// Key "prfX" in bundle "login" gets the internal id "login/prfX"; without a bundle the id is just
// "prfX".
ResourceLocation LocationOfEntry(const ContentEntry& e) { return {e.key, e.bundle.empty() ? e.key : e.bundle + "/" + e.key, e.type}; }
} // namespace

std::vector<ResourceLocation> ContentManifest::LocationsOf(std::string_view label) const {
    std::vector<ResourceLocation> locations;
    for (const auto& e : entries_)
        for (const auto& l : e.labels)
            if (l == label) {
                locations.push_back(LocationOfEntry(e));
                // An entry that lists the label twice still gives one location.
                break;
            }
    return locations;
}

std::optional<ResourceLocation> ContentManifest::LocationOf(std::string_view key) const {
    const ContentEntry* entry = FindEntry(key);
    if (!entry) return std::nullopt;
    return LocationOfEntry(*entry);
}

} // namespace content
