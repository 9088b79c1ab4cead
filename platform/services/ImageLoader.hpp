#pragma once
// Pictures fetched by address and turned into textures: the bytes come from a
// fetcher, are decoded as JPEG and kept in TextureStore::Main() under the key
// the caller names, which a ui::RawImage then shows.
//
// The fetcher is the seam to the network: the default one reads file://
// addresses (local files, the tests) and refuses every other scheme; the app
// installs its HTTP client with SetFetcher. A fetcher may answer inside the
// call or later; the loader's own callback always runs on the main thread in
// step 2 of a later frame, never inside LoadTexture.
// Main-thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// What a fetch of an address gave: the bytes, or why there are none.
struct FetchResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;  ///< when not ok: a reason for the log, never shown to the player
};

/// Fetches the bytes at an address and calls back once with them.
using ByteFetcher = std::function<void(const std::string& url, std::function<void(FetchResult)> done)>;

/// One running load; Cancel drops its result (the texture is not stored, the callback never runs).
class ImageRequest {
public:
    ImageRequest() = default;
    void Cancel();
    /// Neither answered nor cancelled.
    bool IsPending() const;

private:
    friend class ImageLoader;
    struct State {
        bool done = false;
        bool cancelled = false;
    };
    explicit ImageRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class ImageLoader {
public:
    /// `ok` true: the texture is in TextureStore::Main() under the key; else `error` says why.
    using Done = std::function<void(bool ok, const std::string& error)>;

    /// Fetches `url`, decodes it and stores it under `key`; `done` (optional) follows on a later frame.
    static ImageRequest LoadTexture(const std::string& url, std::string key, Done done);
    /// Replaces the fetcher; an empty one puts the default (file:// only) back.
    static void SetFetcher(ByteFetcher fetcher);
    /// Reads file:// addresses; other schemes fail. Answers inside the call.
    static void FetchFile(const std::string& url, const std::function<void(FetchResult)>& done);
    /// The default fetcher again.
    static void ResetForTests();
};

} // namespace services
