/*
 * Turns a gallery picture into the pending photo: PickImage asks, OnPicked crops and stores the
 * result, and DropPickedImage removes it again. A filled cropedImage is the sign that a photo is
 * picked, so it is set only after the texture store has accepted the pixels; a refusal leaves the
 * preview and profileTemp as they were.
 */
#include "client/menu/profile/ImagePickerAndCroper.hpp"

#include <algorithm>
#include <optional>

#include "client/menu/friends/FriendCalls.hpp"
#include "platform/services/GalleryPicker.hpp"
#include "platform/ui/RawImage.hpp"

// A second tap is ignored while a gallery question is out; the answer clears the flag with or
// without a picture.
void ImagePickerAndCroper::PickImage() {
    if (_picking) return;
    _picking = true;
    engine::Handle<ImagePickerAndCroper> self(this);
    services::GalleryPicker::PickImage([self](std::optional<services::TexturePixels> picture) {
        ImagePickerAndCroper* live = self.Get();
        if (!live) return;
        live->_picking = false;
        if (!picture) {
            friends::Popup("Tidak ada foto yang bisa dipilih dari galeri.");
            return;
        }
        live->OnPicked(*picture);
    });
}

void ImagePickerAndCroper::OnPicked(const services::TexturePixels& picture) {
    if (!services::TextureStore::Main().Put(kPickedTexture, CropImage(picture))) {
        friends::Popup("Foto ini tidak dapat digunakan, silahkan pilih foto lain.");
        return;
    }
    cropedImage = {kPickedTexture};
    if (pictureProfile) pictureProfile->texture = kPickedTexture;
    profileTemp.AVA = -1;
}

services::TexturePixels ImagePickerAndCroper::CropImage(const services::TexturePixels& picture) {
    services::TexturePixels square;
    // Four bytes per pixel are required, so 10 x 10 must hold 400 bytes. Other input gives an
    // empty result instead of reads past the buffer.
    if (picture.IsEmpty() || picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * 4) return square;
    const int side = std::min(picture.width, picture.height);
    // A 1200 x 800 picture gives side 800, left 200, top 0 and out 512.
    const int left = (picture.width - side) / 2;
    const int top = (picture.height - side) / 2;
    const int out = std::min(side, kPhotoSide);
    square.width = square.height = out;
    square.pixels.resize(static_cast<size_t>(out) * out * 4);
    // Each output pixel takes the source pixel at its centre: enough for a photo of this size.
    for (int y = 0; y < out; ++y) {
        // With side 800 and out 512, row 0 reads source row 0 and row 511 reads 799, the last one.
        // When nothing is scaled the rows map one to one.
        const int sy = top + static_cast<int>((static_cast<int64_t>(y) * 2 + 1) * side / (2 * out));
        for (int x = 0; x < out; ++x) {
            const int sx = left + static_cast<int>((static_cast<int64_t>(x) * 2 + 1) * side / (2 * out));
            const size_t from = (static_cast<size_t>(sy) * picture.width + sx) * 4;
            std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        square.pixels.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * out + x) * 4));
        }
    }
    return square;
}

void ImagePickerAndCroper::DropPickedImage() {
    if (cropedImage.IsEmpty()) return;
    services::TextureStore::Main().Remove(cropedImage.key);
    cropedImage = {};
}

void ImagePickerAndCroper::OnDestroy() { DropPickedImage(); }
