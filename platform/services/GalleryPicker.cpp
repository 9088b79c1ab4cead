/*
 * Holds at most one picture and answers each pick with a copy of it through the main-thread queue.
 */
#include "platform/services/GalleryPicker.hpp"

#include <utility>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/storage/DataFiles.hpp"

namespace services {
namespace {
struct GalleryState {
    std::optional<TexturePixels> picture;
    int pickCount = 0;
};
GalleryState& State() {
    static GalleryState state;
    return state;
}
} // namespace

void GalleryPicker::PickImage(Completion done) {
    // Counted even when there is no picture or no callback. The queued function owns its copy, so
    // a reset does not withdraw an answer already posted.
    ++State().pickCount;
    // The picture as it is now: a drop after the question does not change the answer.
    engine::MainThreadQueue::Main().Post([done = std::move(done), picture = State().picture]() mutable {
        if (done) done(std::move(picture));
    });
}

void GalleryPicker::SetPicture(TexturePixels picture) {
    // Requires four bytes per pixel: a 2 by 3 picture needs exactly 24. Widening the width first
    // keeps the product out of int arithmetic, where large sizes could overflow.
    if (picture.IsEmpty() || picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        State().picture.reset();
    else State().picture = std::move(picture);
}

bool GalleryPicker::SetPictureFromJpegFile(const std::string& path, std::string* error) {
    const auto bytes = storage::DataFiles::ReadAll(path);
    if (!bytes) {
        if (error) *error = "the file cannot be read";
        return false;
    }
    // Decoded into a local, so a failed decode leaves the held picture alone.
    TexturePixels picture;
    if (!JpegDecoder::Decode(bytes->data(), bytes->size(), picture, error)) return false;
    State().picture = std::move(picture);
    return true;
}

bool GalleryPicker::HasPicture() { return State().picture.has_value(); }

int GalleryPicker::PickCount() { return State().pickCount; }

void GalleryPicker::ResetForTests() { State() = GalleryState{}; }

} // namespace services
