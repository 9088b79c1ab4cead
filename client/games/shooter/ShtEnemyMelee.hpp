#pragma once
// The melee enemy: walks after the player along its path and hurts on
// contact through its hit area.
#include "client/games/shooter/ShtEnemyBasic.hpp"

class ShtWeaponMelee;

class ShtEnemyMelee : public ShtEnemyBasic {
public:
    engine::Handle<ShtWeaponMelee> weapon;
    /// Turned toward the player.
    engine::Handle<engine::Transform> weaponTransform;

    ShtEnemyMelee() : ShtEnemyBasic(SHT_ENEMY::MELEE) {}
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SetDirection() override;
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;
};
