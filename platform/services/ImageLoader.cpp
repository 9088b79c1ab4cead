/*
 * Turns an address into a stored texture in two stages. LoadTexture hands the address to the
 * installed fetcher, or to FetchFile when none is set; whatever comes back is posted to the
 * main-thread queue, where it is decoded, put in the store and reported to the caller. The request
 * given back shares one state object with that posted step, which is how a cancel reaches work
 * already under way.
 */
#include "platform/services/ImageLoader.hpp"

#include <fstream>
#include <iterator>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/services/TextureStore.hpp"

namespace services {

namespace {

constexpr size_t kMaxBytes = 16u << 20;  // a photo is far smaller; anything larger is refused unread

// A function-local static is built on first use, so it does not depend on the order in which other
// files set up their statics. An empty fetcher means FetchFile is used.
ByteFetcher& Fetcher() {
    static ByteFetcher fetcher;
    return fetcher;
}

FetchResult Failed(std::string why) { return FetchResult{false, {}, std::move(why)}; }

} // namespace

void ImageRequest::Cancel() {
    if (state_) state_->cancelled = true;
}

bool ImageRequest::IsPending() const { return state_ && !state_->done && !state_->cancelled; }

void ImageLoader::FetchFile(const std::string& url, const std::function<void(FetchResult)>& done) {
    constexpr std::string_view kScheme = "file://";
    if (url.rfind(kScheme, 0) != 0) {
        done(Failed("no fetcher for " + url.substr(0, url.find(':')) + " addresses"));
        return;
    }
    const std::string path = url.substr(kScheme.size());
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        done(Failed(path + ": cannot be read"));
        return;
    }
    // The file was opened at its end, so the position is its size. A length of zero passes here
    // and is turned down later by the decoder.
    const std::streamoff length = in.tellg();
    if (length < 0 || static_cast<size_t>(length) > kMaxBytes) {
        done(Failed(path + ": too large"));
        return;
    }
    in.seekg(0);
    FetchResult result{true, std::vector<uint8_t>(static_cast<size_t>(length)), {}};
    if (!in.read(reinterpret_cast<char*>(result.bytes.data()), length)) result = Failed(path + ": cannot be read");
    done(std::move(result));
}

void ImageLoader::SetFetcher(ByteFetcher fetcher) { Fetcher() = std::move(fetcher); }

void ImageLoader::ResetForTests() { Fetcher() = nullptr; }

ImageRequest ImageLoader::LoadTexture(const std::string& url, std::string key, Done done) {
    auto state = std::make_shared<ImageRequest::State>();
    auto finish = [state, key = std::move(key), done = std::move(done)](FetchResult fetched) mutable {
        // Decoding waits for the main thread too: a fetcher may answer from anywhere.
        engine::MainThreadQueue::Main().Post([state, key = std::move(key), done = std::move(done),
                                              fetched = std::move(fetched)]() mutable {
            // A cancel made after the fetch, or a second answer from the same fetcher, ends here.
            // done is set before the callback runs, so IsPending is already false inside it.
            if (state->cancelled || state->done) return;
            state->done = true;
            std::string error = fetched.error;
            bool ok = fetched.ok;
            if (ok) {
                TexturePixels texture;
                ok = JpegDecoder::Decode(fetched.bytes.data(), fetched.bytes.size(), texture, &error) &&
                     TextureStore::Main().Put(key, std::move(texture));
            }
            if (done) done(ok, error);
        });
    };
    const ByteFetcher& fetcher = Fetcher();
    if (fetcher) fetcher(url, std::move(finish));
    else FetchFile(url, finish);
    return ImageRequest(state);
}

} // namespace services
