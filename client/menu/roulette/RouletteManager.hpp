#pragma once
// One prize wheel of the roulette page (basic or premium): its price and
// quota, the spin request "SpinRoulette", and the prize paid once the wheel
// has stopped on the slot the server chose (the last digit of the prize's
// id). When it starts it moves to the top of the scene (it is a canvas of
// its own); the page puts it back before it goes.
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class RouletteBoardManager;
namespace ui {
class Button;
class Text;
} // namespace ui

class RouletteManager : public engine::Component {
public:
    static constexpr const char* MSG_NO_COIN = "Zelto Coin kamu tidak cukup.";

    // Set in the template.
    audio::AudioClipPtr clipReward;
    engine::Handle<engine::GameObject> objPanelTabBlocker;
    engine::Handle<ui::Text> txtReward, txtQuota, txtCost;
    engine::Handle<ui::Button> btnSpin;
    bool isPremiumRoulette = false;

    std::string FormatCostSpin = "Putar {0} <sprite=3>";
    std::string FormatQuotaSpin = "Kuota : x{0}";

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void BtnActionSpinRoulette();
    void RefreshQuota();
    /// The player's spins left on this wheel.
    int GetQuota() const;
    /// The board's stop: the prize paid and shown.
    void OnRouletteStop();
    void OnErrorRoulette();

    RouletteBoardManager* board() const;
    const std::string& itemId() const { return _itemId; }

private:
    const char* Source() const { return isPremiumRoulette ? "RoulettePremium" : "RouletteBasic"; }
    void OnSpinAnswer(const std::string& itemId);

    engine::Handle<RouletteBoardManager> _rouletteBoard;
    std::string _itemId;
    int _cost = 0;
    bool _flag = false;
};
