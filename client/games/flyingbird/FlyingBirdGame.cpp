/*
 * Builds the flying bird scene from code and registers the builder under the scene's name.
 * BuildFlyingBird creates the camera and the player first, because the settings object, the
 * manager and the backdrop are then given references to them. Platforms are not placed here; their
 * prefab is handed to FlyingSingleton.
 */
#include "client/games/flyingbird/FlyingBirdGame.hpp"

#include "client/games/flyingbird/FlyingCharManager.hpp"
#include "client/games/flyingbird/FlyingGameManager.hpp"
#include "client/games/flyingbird/FlyingParallax.hpp"
#include "client/games/flyingbird/FlyingPlatform.hpp"
#include "client/games/flyingbird/FlyingSingleton.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr int kTrees = 4;
constexpr float kTreeStep = 10.0f;

engine::Prefab PlatformTemplate() {
    return engine::Prefab("prfFlying_platform", [](Transform* parent) {
        // Platforms start switched off. Their box is solid, not a trigger, and the static body
        // keeps them from being moved by a landing bird.
        GameObject* platform = GameObject::Create("Platform", parent, false);
        platform->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.type = physics::RigidbodyType2D::Static});
        platform->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1.2f, 0.25f}});
        render::AddSpriteRenderer(platform, {.sprite = "flying_platform", .color = Color::FromBytes(130, 90, 50), .size = {1.2f, 0.25f},
                                             .sortingOrder = 2});
        platform->AddComponent<FlyingPlatform>();
        return platform;
    });
}

GameObject* Piece(const char* name, Transform* parent, engine::Vector3 at, const char* sprite, Color color, engine::Vector2 size,
                  int order) {
    GameObject* piece = GameObject::Create(name, parent);
    piece->transform()->localPosition = at;
    render::AddSpriteRenderer(piece, {.sprite = sprite, .color = color, .size = size, .sortingOrder = order});
    return piece;
}

// Draw orders put clouds at -9, trees at -8 and branches at -6, all behind the platforms at 2 and
// the bird at 5.
void BuildBackdrop(FlyingParallax& parallax) {
    // kTreeStep is both the spacing and the height of a tree, so the trunks join without a gap.
    // Centres at 15, 5, -5 and -15 cover y from 20 down to -20; changing one use of the step
    // without the other would open gaps or overlaps.
    GameObject* trees = GameObject::Create("TreeParallax");
    // Top tree first: each child lies one step below the one before it.
    for (int i = 0; i < kTrees; ++i)
        Piece("Tree", trees->transform(), {0.0f, 15.0f - kTreeStep * static_cast<float>(i), 0.0f}, "flying_tree",
              Color::FromBytes(60, 110, 60), {1.5f, kTreeStep}, -8);
    GameObject* branches = GameObject::Create("BranchParallax");
    GameObject* group = GameObject::Create("BranchGroup1", branches->transform());
    // The three branches alternate between right and left at the same height, and branchsGroup1
    // receives them in this order.
    for (float x : {-2.4f, 2.4f, -2.0f}) {
        GameObject* branch = Piece("Branch", group->transform(), {x, 0.0f, 0.0f}, "flying_branch", Color::FromBytes(100, 70, 40),
                                   {1.6f, 0.2f}, -6);
        parallax.branchsGroup1.emplace_back(branch->transform());
    }
    GameObject* clouds = GameObject::Create("CloudParallax");
    // The height also picks the side: the cloud at 4 goes to x -1.5, those at 12 and 20 to 1.5.
    for (float y : {4.0f, 12.0f, 20.0f})
        Piece("Cloud", clouds->transform(), {y > 10.0f ? 1.5f : -1.5f, y, 0.0f}, "flying_cloud", Color::FromBytes(240, 245, 255, 200),
              {2.0f, 0.8f}, -9);
    parallax.treeParallax = trees->transform();
    parallax.branchParallax = branches->transform();
    parallax.cloudParallax = clouds->transform();
}

void BuildFlyingBird() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromBytes(140, 200, 240);

    GameObject* player = GameObject::Create("Player");
    player->tag = CONSTANT_VARIABLE::TAG_PLAYER;
    player->transform()->localPosition = {0.0f, -1.0f, 0.0f};
    // Frozen rotation keeps a collision at the edge of a platform from tipping the bird over.
    auto* body = player->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.freezeRotation = true});
    player->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.3f});
    render::AddSpriteRenderer(player, {.sprite = "flying_bird", .color = Color::FromBytes(250, 210, 60), .size = {0.6f, 0.6f},
                                       .sortingOrder = 5});
    auto* character = player->AddComponent<FlyingCharManager>();
    character->rbd = body;

    auto* settings = GameObject::Create("FlyingSingleton")->AddComponent<FlyingSingleton>();
    settings->objPlatform = PlatformTemplate();
    // The player has to exist by now, as the settings object keeps a reference to its character
    // script.
    settings->mainPlayer = character;

    auto* manager = GameObject::Create("FlyingGameManager")->AddComponent<FlyingGameManager>();
    manager->cameraTransform = cameraObject->transform();
    // The parallax component sits on the camera object, and BuildBackdrop fills in its layer
    // references.
    BuildBackdrop(*cameraObject->AddComponent<FlyingParallax>());
}

} // namespace

void RegisterFlyingBirdGame() { engine::SceneManager::RegisterScene(kFlyingBirdScene, BuildFlyingBird); }

// The instance is static and would otherwise carry over from one test to the next.
void ResetFlyingBirdGameForTests() { FlyingSingleton::instance.Reset(); }
