#pragma once
// Shooter matches against the real enemies, bosses and traps (not the core's
// stand-ins), with the path-finding service answering in the next frame. The
// tuning is QuietTuning unless a test changes it: nothing spawns by itself,
// and the player has health to spare.
#include <nlohmann/json.hpp>

#include "client/games/shooter/ShooterTemplates.hpp"
#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtTypes.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/services/PathService.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

namespace testing_support {

class ShooterEnemyFixture : public ShooterMatchTest {
protected:
    ShooterEnemyFixture() { shootergame::ShooterEnemyTemplates() = {}; }

    static Json Tuning() {
        Json t = QuietTuning();
        t["playerHealth"] = 1000;
        t["decreaseScoreOnDamage"] = 0;
        return t;
    }
    /// Enters with `tuning`; the path service answers every request in the next frame.
    bool Enter(const Json& tuning) {
        Install(tuning);
        if (!EnterShooter()) return false;
        if (services::PathService* paths = services::PathService::Instance.Get()) paths->deterministic = true;
        Frames(2);
        return true;
    }
    static void Teleport(engine::Component* who, engine::Vector2 at) {
        who->transform()->SetPosition({at.x, at.y, 0.0f});
        if (auto* body = who->GetComponent<physics::Rigidbody2D>()) {
            body->SetPosition(at);
            body->SetVelocity({});
        }
    }
    static void PlacePlayer(engine::Vector2 at) { Teleport(Player(), at); }
    /// An idle enemy of `kind` spawned at `at` (fixed-point kinds are moved there first).
    template <class T>
    static T* SpawnAt(SHT_ENEMY kind, engine::Vector2 at) {
        auto* enemy = dynamic_cast<T*>(Settings()->TakeEnemy(kind));
        if (!enemy) return nullptr;
        Teleport(enemy, at);
        enemy->SpawnUnit(at, true);
        return enemy;
    }
    /// Boss 0 (laser) or 1 (boomerang), spawned at `at`.
    template <class T>
    static T* SpawnBoss(int which, engine::Vector2 at) {
        auto* boss = dynamic_cast<T*>(Settings()->boss(which));
        if (boss) boss->SpawnUnit(at, true);
        return boss;
    }
    /// A kill mission in progress, so that the kills' mission count shows.
    static void KillMission() {
        PlayerGameTaskProgress progress;
        progress.gameId = kGameId;
        progress.taskId = "t1";
        progress.goal = QuestGoal{"COLLECT", shootergame::GOAL_SHOOTER_KILL, 1000};
        DataCenter::playerInfo.playerGameTakData.TaskProgress = progress;
    }
    static int MissionProgress() { return DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress; }
    static int PlayerHealth() { return Player()->crrHP; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

} // namespace testing_support
