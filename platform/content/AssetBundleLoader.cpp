/*
 * Serves bundles by address and version, first from a cache folder and otherwise by download. A
 * request is queued on the main thread's queue, tries the cached file and falls back to a fetch,
 * which writes a temporary file, checks it and renames it into place. Queued work and the download
 * callback hold a weak copy of a shared token, and do nothing once that token has been replaced or
 * destroyed.
 */
#include "platform/content/AssetBundleLoader.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/content/ContentCache.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/PrivateFolder.hpp"
#include "platform/net/HttpClient.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

// Returns null both for a file that cannot be opened and for one BundleArchive::Read rejects.
// `error` may be null.
std::shared_ptr<const BundleArchive> ReadBundleFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "not cached";
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return BundleArchive::Read(bytes.str(), error);
}

// The cache files of one address share a prefix: "<sha256(url) prefix>-v".
std::string CachePrefix(std::string_view url) { return Sha256Hex(url).substr(0, 24) + "-v"; }

} // namespace

AssetBundleLoader& AssetBundleLoader::Main() {
    static AssetBundleLoader loader;
    return loader;
}

void AssetBundleLoader::SetHost(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    host_ = std::move(host);
}

std::string AssetBundleLoader::UrlOf(std::string_view name) const {
    return fmt::format("{}/AssetBundle/{}{}", host_, name, kExtension);
}

std::string AssetBundleLoader::CacheFolder() const { return CacheFolderOf(cacheFolder_, "bundle-cache"); }

// The file name is 24 hex digits of the address's hash, "-v", the version and the extension, so
// version 3 ends in "-v3.bundle". Changing this form would leave existing cache files unfound.
std::string AssetBundleLoader::CachePath(std::string_view url, int version) const {
    return fmt::format("{}/{}{}{}", CacheFolder(), CachePrefix(url), version, kExtension);
}

std::shared_ptr<AssetBundleRequest> AssetBundleLoader::Request(std::string url, int version) {
    auto request = std::make_shared<AssetBundleRequest>();
    // The weak copy expires when Reset replaces the token or the loader is destroyed, so it must
    // be checked before `this` is used.
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, request, url = std::move(url), version]() mutable {
        if (alive.expired()) return;
        std::string error;
        // A cached file that cannot be read as a bundle is treated like a missing one and leads to
        // a fetch.
        if (auto data = ReadBundleFile(CachePath(url, version), &error)) {
            request->Succeed(std::make_shared<AssetBundle>(std::move(data)));
            return;
        }
        Fetch(request, std::move(url), version);
    });
    return request;
}

bool AssetBundleLoader::Import(std::string_view url, int version, const std::string& file, std::string* error) {
    // Read only as a check, before the cache is touched; the loaded data is dropped.
    if (!ReadBundleFile(file, error)) return false;
    const std::string target = CachePath(url, version);
    std::error_code ec;
    engine::CreatePrivateFolders(CacheFolder());
    // The copy goes to a ".part" file first, so a copy that breaks off never stands under the name
    // Request looks for. Other cached versions stay in place.
    fs::copy_file(file, target + ".part", fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(target + ".part", target, ec);
    if (ec && error) *error = fmt::format("{} cannot be cached: {}", file, ec.message());
    return !ec;
}

void AssetBundleLoader::Fetch(const std::shared_ptr<AssetBundleRequest>& request, std::string url, int version) {
    // Counted at the start, so failed downloads are included.
    ++fetches_;
    const std::string target = CachePath(url, version);
    const std::string temporary = target + ".part";
    std::weak_ptr<int> alive = alive_;
    // The holder exists before the download because the callback has to capture it, while the
    // handle to put in it is only known once Download returns.
    auto transfer = std::make_shared<net::HttpHandle>();
    *transfer = net::HttpClient::Main().Download(
        url, temporary, [this, alive, request, url, temporary, target, transfer](const net::HttpResponse& r) {
            // An empty holder is also the sign for FollowProgress to stop.
            transfer->reset();
            if (alive.expired()) return;
            std::error_code ec;
            std::string error = r.ErrorText();
            std::shared_ptr<const BundleArchive> data;
            if (error.empty()) data = ReadBundleFile(temporary, &error);
            if (data) fs::rename(temporary, target, ec);
            // When only the rename failed, `error` is still empty, which is why the message below
            // has a fallback text. The temporary file is removed in either case.
            if (!data || ec) {
                fs::remove(temporary, ec);
                request->Fail(fmt::format("{}: {}", url, error.empty() ? "the bundle cannot be kept" : error));
                return;
            }
            // Older versions of this address are not needed again.
            const std::string prefix = CachePrefix(url);
            // Runs only after the new file is in place. Everything else with this address's prefix
            // goes, higher versions included: fetching version 4 removes both "-v3.bundle" and
            // "-v5.bundle". Errors here do not fail the request.
            for (const auto& file : fs::directory_iterator(CacheFolder(), ec)) {
                const std::string name = file.path().filename().string();
                if (name.starts_with(prefix) && file.path().string() != target) fs::remove(file.path(), ec);
            }
            request->Succeed(std::make_shared<AssetBundle>(std::move(data)));
        });
    FollowProgress(alive_, request, transfer);
}

// Progress follows the transfer, once per frame.
void AssetBundleLoader::FollowProgress(std::weak_ptr<int> alive, std::weak_ptr<AssetBundleRequest> request,
                                       std::shared_ptr<net::HttpHandle> transfer) {
    // Each run posts the next one. The request is held weakly, so polling alone does not keep it
    // alive, and it ends when the request is done or dropped, the holder is empty or the token has
    // expired.
    engine::MainThreadQueue::Main().Post([alive, request, transfer] {
        auto held = request.lock();
        if (alive.expired() || !held || held->IsDone() || !*transfer) return;
        held->SetProgress((*transfer)->PercentComplete());
        FollowProgress(alive, request, transfer);
    });
}

void AssetBundleLoader::Reset() {
    host_ = std::string(kDefaultHost);
    cacheFolder_.clear();
    // Replacing the token expires the weak copies held by pending work, which then returns without
    // completing its request. Requests made afterwards use the new token.
    alive_ = std::make_shared<int>(0);
    fetches_ = 0;
}

} // namespace content
