#pragma once
// A fresh client run with the run-wide object (for the click sound) and a canvas to build widgets on.
#include "client/global/GlobalScriptScene.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace menu_test {

class MenuFixture : public testing_support::ClientTest {
protected:
    MenuFixture() {
        GlobalScriptScene::Template().Instantiate();
        canvas_ = ui::CreateCanvas("CanvasTest");
    }
    static int Clicks() { return audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_click"); }

    ui::Canvas* canvas_ = nullptr;
};

} // namespace menu_test
