#pragma once
// The personalisation editor's photo: a picture picked from the gallery,
// cropped to a centred square no larger than kPhotoSide, held as a run-time
// texture (cropedImage) that JPEG encoding accepts, and shown as the avatar
// preview. The pending choice (profileTemp) then names the photo (AVA -1).
#include "client/models/PlayerCostumeProfile.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/services/TextureStore.hpp"

namespace ui {
class RawImage;
}

class ImagePickerAndCroper : public engine::Component {
public:
    /// The key the picked photo's texture is held under until it is saved or dropped.
    static constexpr const char* kPickedTexture = "profile_photo_picked";
    /// Largest side of the cropped photo, in pixels.
    static constexpr int kPhotoSide = 512;

    PlayerCostumeProfile profileTemp;  // the pending choice
    engine::Handle<ui::RawImage> pictureProfile;
    content::TextureRef cropedImage;   // empty: no photo picked

    /// Asks the gallery for a picture; without one, says so and changes nothing.
    void PickImage();
    /// The centred square of `picture`, scaled down to kPhotoSide when larger.
    static services::TexturePixels CropImage(const services::TexturePixels& picture);
    /// Forgets a picked photo (its texture too).
    void DropPickedImage();

    void OnDestroy() override;

private:
    void OnPicked(const services::TexturePixels& picture);

    bool _picking = false;  // a gallery question is out
};
