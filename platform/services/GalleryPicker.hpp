#pragma once
// The device's picture gallery, as the profile editor's photo picker sees it:
// asked for a picture, it answers on a later frame with the one the player
// picks, or with none. Headless, that is the picture a test or script put
// there; on the desktop, the last image file dropped on the window (the
// front-end decodes it and puts it here). Main-thread only.
#include <functional>
#include <optional>
#include <string>

#include "platform/services/TextureStore.hpp"

namespace services {

class GalleryPicker {
public:
    /// Runs on the main thread with the picked picture, or none when the
    /// gallery has nothing to pick.
    using Completion = std::function<void(std::optional<TexturePixels> picture)>;

    GalleryPicker() = delete;

    /// Asks for a picture; `done` runs in a later frame's delivery, never inside the call.
    static void PickImage(Completion done);
    /// Makes `picture` the one the next picks return (an empty or malformed one clears it).
    static void SetPicture(TexturePixels picture);
    /// Reads a JPEG file into the gallery; false, `error` saying why and the
    /// gallery unchanged, when it is missing or not a JPEG picture.
    static bool SetPictureFromJpegFile(const std::string& path, std::string* error = nullptr);
    static bool HasPicture();
    /// Picks asked for since the last reset.
    static int PickCount();

    /// Empties the gallery.
    static void ResetForTests();
};

} // namespace services
