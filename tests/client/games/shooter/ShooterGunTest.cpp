/*
 * Checks the player's guns and the weapon panel in a quiet match: firing, ammo, reloading,
 * switching and the hits of bullets, pellets and flame. The tests call UseWeapon and the panel's
 * switch action directly and set ammo counters by hand, so a reload starts at a known moment. A
 * reload runs on match time, so the tests wait for the gun's own reloadSpeed, in seconds, plus a
 * small margin. The panel is shared by the guns: its small bars follow one slot each, while the
 * large bar follows the gun in hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShtWeaponFlame.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "client/games/shooter/ShtWeaponMachineGun.hpp"
#include "client/games/shooter/ShtWeaponShootgun.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

namespace testing_support {
namespace {

class ShooterGun : public ShooterMatchTest {
protected:
    // The quiet tuning must be installed before the match is entered, and it replaces the default
    // put in by the base constructor. A fatal failure here makes GoogleTest skip the test body, so
    // the tests can use the panel without checking it.
    void SetUp() override {
        Install(QuietTuning());
        ASSERT_TRUE(EnterShooter());
        Frames(2);  // the player and its guns, shown as play starts, have started
    }
    static ShtWeaponInventory* Panel() { return Settings()->weaponInventory.Get(); }
    // Slot 0 holds the machine gun, 1 the shotgun and 3 the flame, as the tests confirm by ID or
    // by cast. The index is not checked.
    static ShtWeaponManager* Slot(int i) { return Panel()->weaponList[static_cast<size_t>(i)].Get(); }
    static float ReloadBar(int i) { return Panel()->reloadList[static_cast<size_t>(i)]->fillAmount(); }
};

TEST_F(ShooterGun, AnEmptyGunShowsTheNoticeOnceFiresNothingAndGoesOnReloading) {
    ShtWeaponManager* gun = Slot(0);
    ASSERT_EQ(gun->weaponID, SHT_WEAPON::MACHINEGUN);
    // Firing the last round is what starts the reload.
    gun->crrAmmo = 1;
    gun->UseWeapon();
    EXPECT_EQ(gun->crrAmmo, 0);
    EXPECT_TRUE(gun->isReloading());
    // Makes the gun due to fire again, so that only the missing ammo stops it. The attempt still
    // sets the counter back to 0, and the reload tick count must stay at 1.
    gun->crrDelayCounter = 5.0f;
    gun->UseWeapon();
    EXPECT_EQ(gun->crrDelayCounter, 0.0f);
    EXPECT_EQ(gun->crrAmmo, 0);
    EXPECT_TRUE(Panel()->reloadEff->activeSelf());
    EXPECT_EQ(Panel()->reloadTickCount(), 1u);
    RunFor(gun->weaponAttribut.reloadSpeed + 0.05);
    EXPECT_FALSE(gun->isReloading());
    EXPECT_EQ(gun->crrAmmo, gun->weaponAttribut.ammo);
    EXPECT_FLOAT_EQ(ReloadBar(0), 0.0f);
    EXPECT_FLOAT_EQ(Panel()->ammoTransform->fillAmount(), 1.0f);
}

TEST_F(ShooterGun, APutAwayGunReloadsInTheBackgroundAndTakingItUpEarlyKeepsItsRounds) {
    ShtWeaponManager* mg = Slot(0);
    const int full = mg->weaponAttribut.ammo;
    mg->crrAmmo = full - 3;
    Panel()->BtnAction_SwitchWeapon(1);
    EXPECT_TRUE(mg->isReloading());
    EXPECT_EQ(Player()->weapon.Get(), Slot(1));
    RunFor(mg->weaponAttribut.reloadSpeed * 0.5);
    EXPECT_GT(ReloadBar(0), 0.0f);
    Panel()->BtnAction_SwitchWeapon(0);
    EXPECT_FALSE(mg->isReloading());
    EXPECT_EQ(mg->crrAmmo, full - 3);
    EXPECT_FLOAT_EQ(ReloadBar(0), 0.0f);
    // A whole reload time passes with the gun in hand and three rounds short; an interrupted
    // reload that went on unseen would fill it.
    RunFor(mg->weaponAttribut.reloadSpeed);
    EXPECT_EQ(mg->crrAmmo, full - 3) << "no reload runs for the gun in hand";

    // Put away again until the reload ends: full, and the large bar keeps the current gun's ammo.
    ShtWeaponManager* shotgun = Slot(1);
    // One round short, so that the shotgun also has something to reload when it is put away.
    shotgun->crrAmmo = shotgun->weaponAttribut.ammo - 1;
    Panel()->BtnAction_SwitchWeapon(1);
    // Passing through slot 1 to slot 2 leaves two guns reloading at the same time, so the wait
    // below is for the slower one.
    Panel()->BtnAction_SwitchWeapon(2);
    RunFor(std::max(mg->weaponAttribut.reloadSpeed, shotgun->weaponAttribut.reloadSpeed) + 0.1);
    EXPECT_EQ(mg->crrAmmo, full);
    EXPECT_EQ(shotgun->crrAmmo, shotgun->weaponAttribut.ammo);
    EXPECT_FLOAT_EQ(Panel()->ammoTransform->fillAmount(), 1.0f);
    // The opposite check: emptying the gun in hand does move the large bar.
    Slot(2)->crrAmmo = 1;
    Slot(2)->UseWeapon();
    EXPECT_FLOAT_EQ(Panel()->ammoTransform->fillAmount(), 0.0f);
}

TEST_F(ShooterGun, ASwitchInTheFrameOfTheLastShotAddsNoSecondReloadTick) {
    ShtWeaponManager* mg = Slot(0);
    mg->crrAmmo = 1;
    mg->UseWeapon();
    // No frame passes between the last shot and the switch. Both are reasons to reload, and only
    // one tick may be running for the gun.
    Panel()->BtnAction_SwitchWeapon(1);
    EXPECT_EQ(Panel()->reloadTickCount(), 1u);
    RunFor(mg->weaponAttribut.reloadSpeed + 0.05);
    EXPECT_EQ(mg->crrAmmo, mg->weaponAttribut.ammo);
    EXPECT_EQ(Panel()->reloadTickCount(), 0u);
}

TEST_F(ShooterGun, ThePowerUpScalesFireRateReloadAndRoundedUpDamage) {
    ShtWeaponManager* mg = Slot(0);
    Settings()->scalePlayerDamage = 1.3f;
    Settings()->scalePlayerApsd = 2.0f;
    Settings()->scalePlayerReload = 2.0f;
    EXPECT_EQ(mg->HitDamage(), static_cast<int>(std::ceil(1.3f * static_cast<float>(mg->weaponAttribut.damage))));
    mg->crrDelayCounter = 0.0f;
    // 32 frames are 0.5 s, and the fire rate scale of 2 makes that 1.0 on the counter.
    Frames(32);  // the player runs the counter each frame it reads the sticks
    EXPECT_NEAR(mg->crrDelayCounter, 1.0f, 0.001f);
    mg->crrAmmo = 1;
    mg->UseWeapon();
    // A reload scale of 2 halves the time; at normal speed the gun would still be empty here.
    RunFor(mg->weaponAttribut.reloadSpeed * 0.5 + 0.05);
    EXPECT_EQ(mg->crrAmmo, mg->weaponAttribut.ammo) << "reloaded twice as fast";
}

TEST_F(ShooterGun, EachShotGivesAReusedBulletAFreshCourseAndLifetime) {
    auto* mg = dynamic_cast<ShtWeaponMachineGun*>(Slot(0));
    ASSERT_NE(mg, nullptr);
    ShtBulletMG* bullet = mg->bullets().at(0);
    ASSERT_NE(bullet, nullptr);
    const float speed = mg->weaponAttribut.bulletSpeed;
    bullet->ShootProjectile(0.0f, 0.0f, 0.0f, 1);
    RunFor(0.25);
    bullet->ShootProjectile(180.0f, 0.0f, 0.0f, 1);
    // This check falls 0.25 - 0.1 = 0.15 s after the first shot's hide was due and 0.1 s before
    // the second's. The further 0.2 s below then passes the second one.
    RunFor(ShtBulletMG::kReach / speed - 0.1);
    EXPECT_TRUE(bullet->gameObject()->activeSelf()) << "the first shot's hide was cancelled";
    EXPECT_LT(bullet->transform()->position().x, -5.0f) << "flying the new way";
    RunFor(0.2);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "gone after 15 units";
}

TEST_F(ShooterGun, TheShotgunFansFivePelletsAndEachHitsOnce) {
    Panel()->BtnAction_SwitchWeapon(1);
    auto* shotgun = dynamic_cast<ShtWeaponShootgun*>(Slot(1));
    ASSERT_NE(shotgun, nullptr);
    StandInEnemy* target = Spawn(SHT_ENEMY::MELEE, {2.0f, 0});
    ASSERT_NE(target, nullptr);
    // 100 health gives room to count the damage of several hits, and is set after spawning so that
    // it replaces the spawn value.
    target->InitializeCharacter(100, 0.0f);
    Frames(2);
    shotgun->UseWeapon();
    int shown = 0;
    for (size_t i = 0; i < shotgun->bullets().size(); ++i) shown += shotgun->bullets().at(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    RunFor(0.3);
    // The middle pellet meets the enemy; the others fan past it.
    EXPECT_LT(target->crrHP, 100);
    // The loss must be a whole number of pellet hits.
    EXPECT_EQ((100 - target->crrHP) % shotgun->HitDamage(), 0);
}

TEST_F(ShooterGun, TheFlameHitsEachEnemyInsideItOncePerShot) {
    Panel()->BtnAction_SwitchWeapon(3);
    auto* flame = dynamic_cast<ShtWeaponFlame*>(Slot(3));
    ASSERT_NE(flame, nullptr);
    StandInEnemy* a = Spawn(SHT_ENEMY::MELEE, {2.0f, 0});
    StandInEnemy* b = Spawn(SHT_ENEMY::MELEE, {3.0f, 0.3f});
    ASSERT_TRUE(a && b);
    a->InitializeCharacter(100, 0.0f);
    b->InitializeCharacter(100, 0.0f);
    Frames(2);
    const int damage = flame->HitDamage();
    flame->UseWeapon();
    Frames(4);
    EXPECT_EQ(a->crrHP, 100 - damage);
    EXPECT_EQ(b->crrHP, 100 - damage);
    RunFor(0.2);
    EXPECT_EQ(a->crrHP, 100 - damage) << "once per shot";
    // A new shot may hit the same enemies again, so the limit of one hit belongs to the shot and
    // not to the enemy.
    flame->UseWeapon();
    Frames(4);
    EXPECT_EQ(a->crrHP, 100 - 2 * damage);
    EXPECT_EQ(b->crrHP, 100 - 2 * damage);
}

} // namespace
} // namespace testing_support
