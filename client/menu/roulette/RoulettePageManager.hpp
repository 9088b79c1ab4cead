#pragma once
// The roulette page: the basic and the premium wheel behind two tabs, and
// the countdown to the title's next roulette version, at whose end the
// title's record is read again and, when it is newer, the player's quotas
// renewed. The page loads the roulette catalog (again every 2 s while it
// fails) and cannot be closed while a wheel spins.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class RouletteTimer;
namespace ui {
class Button;
}

class RoulettePageManager : public engine::Component {
public:
    static constexpr const char* MSG_WAIT_SPIN = "Mohon tunggu hingga roulette selesai.";
    static constexpr const char* MSG_RENEWING = "Sedang memperbarui data, silahkan tunggu beberapa saat lagi.";
    static constexpr const char* MSG_FETCH_FAILED = "Gagal mengambil data, silahkan coba kembali.";
    static constexpr float kCatalogRetrySeconds = 2.0f;

    /// True while either wheel spins or waits for its answer.
    static inline bool OnSpinRoulette = false;

    // Set in the template.
    engine::Handle<engine::GameObject> rouletteBasic, roulettePremium;
    engine::Handle<ui::Button> btnClose;

    void Awake() override;
    void Start() override;

    void ButtonActionClose();
    /// The countdown to the title's next version, or the version read now when it is due.
    void CheckTimer();
    void FetchVersion();

private:
    void LoadCatalog();
    engine::Routine EnumRetryCatalog();
    void RefreshQuotas();

    engine::Handle<RouletteTimer> _timer;
    bool _fetching = false;
};
