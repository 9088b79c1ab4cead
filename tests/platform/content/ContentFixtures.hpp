/*
 * Builds in memory what a content host would serve: bundle archives and the JSON manifest
 * describing them. A test makes the bundle bytes first and hands them to the manifest builder,
 * which measures and hashes exactly those bytes, so the two agree until a test alters one of them.
 * Names, labels and keys go into the JSON unescaped and so must hold no quotes or backslashes.
 */
#pragma once
// Bundles and manifests made in a test: ustar archives of named entries, and
// manifests that list them with their true sizes and hashes.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/content/ContentCache.hpp"

namespace content_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

/// A bundle file's bytes: a ustar archive of `entries`.
inline std::string MakeBundle(const Entries& entries) {
    std::string out;
    for (const auto& [name, bytes] : entries) {
        std::string header(512, '\0');
        // The ustar name field has 100 bytes, so a longer entry name does not fit.
        header.replace(0, name.size(), name);
        header.replace(100, 7, "0000644");
        header.replace(108, 7, "0000000");
        header.replace(116, 7, "0000000");
        header.replace(124, 11, fmt::format("{:011o}", bytes.size()));
        header.replace(136, 11, "00000000000");
        header[156] = '0';
        header.replace(257, 6, std::string("ustar\0", 6));
        header.replace(263, 2, "00");
        // The checksum counts its own field as eight spaces; the final write covers seven bytes,
        // six octal digits and a NUL, and leaves the eighth space in place.
        header.replace(148, 8, "        ");
        unsigned sum = 0;
        for (unsigned char c : header) sum += c;
        header.replace(148, 7, fmt::format("{:06o}", sum) + std::string(1, '\0'));
        out += header;
        out += bytes;
        // Pads to a 512-byte boundary: 700 bytes gain 324 zeros, while 512 or 0 bytes gain none
        // thanks to the outer modulo.
        out.append((512 - bytes.size() % 512) % 512, '\0');
    }
    out.append(1024, '\0');
    return out;
}

struct BundleFile {
    std::string name;
    std::string file;
    std::string bytes;
};

/// One manifest entry: key, type, bundle ("" for none), labels.
struct EntryLine {
    std::string key;
    std::string bundle;
    std::vector<std::string> labels;
    std::string type = "template";
};

inline std::string MakeManifest(const std::vector<BundleFile>& bundles, const std::vector<EntryLine>& entries) {
    std::string b, e;
    for (const auto& bundle : bundles)
        b += fmt::format("{}{{\"name\":\"{}\",\"file\":\"{}\",\"size\":{},\"sha256\":\"{}\"}}", b.empty() ? "" : ",",
                         bundle.name, bundle.file, bundle.bytes.size(), content::Sha256Hex(bundle.bytes));
    for (const auto& entry : entries) {
        std::string labels;
        for (const auto& l : entry.labels) labels += fmt::format("{}\"{}\"", labels.empty() ? "" : ",", l);
        e += fmt::format("{}{{\"key\":\"{}\",\"type\":\"{}\",\"bundle\":\"{}\",\"labels\":[{}]}}", e.empty() ? "" : ",",
                         entry.key, entry.type, entry.bundle, labels);
    }
    return fmt::format("{{\"bundles\":[{}],\"entries\":[{}]}}", b, e);
}

} // namespace content_test
