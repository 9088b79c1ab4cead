#pragma once
// The panel that cancels a pending phone change: the requested number is
// released on the number register and the record keeps only the number in
// force. Re-tapping during a cancel does nothing.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class CancelUpdatePhone : public engine::Component {
public:
    /// Runs after the cancel is stored (the phone row redraws); set by the opener.
    static std::function<void()> onChangePhoneEvent;

    // Set in the template.
    engine::Handle<ui::Text> txtNomorOld, txtNomorNew;

    void Start() override;
    void BtnAction_BatalGanti();
    void BtnAction_Kembali();

private:
    bool _onChange = false;  // a cancel is under way
};
