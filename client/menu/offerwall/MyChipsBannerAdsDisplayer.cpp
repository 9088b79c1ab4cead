/*
 * Wires the close button to a handler that releases the panel's whole game object; without a
 * button set, nothing is bound.
 */
#include "client/menu/offerwall/MyChipsBannerAdsDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

void MyChipsBannerAdsDisplayer::Awake() {
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &MyChipsBannerAdsDisplayer::ButtonActionClose);
}

void MyChipsBannerAdsDisplayer::ButtonActionClose() {
    menu::ReleaseInstance(gameObject());
}
