/*
 * Turns key state into the player's velocity once a frame; the vertical speed is carried over from
 * physics unless the up arrow went down this frame.
 */
#include "client/games/flyingbird/FlyingCharManager.hpp"

#include "client/games/flyingbird/FlyingSingleton.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void FlyingCharManager::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::R)) engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    if (!rbd) return;
    engine::Vector2 v = rbd->velocity();
    // Left wins when both arrows are held, and releasing both stops sideways motion at once.
    v.x = Input::GetKey(KeyCode::LeftArrow) ? -moveSpeed : Input::GetKey(KeyCode::RightArrow) ? moveSpeed : 0.0f;
    if (Input::GetKeyDown(KeyCode::UpArrow))
        if (const FlyingSingleton* settings = FlyingSingleton::instance.Get()) v.y = settings->jumpFoce;
    rbd->SetVelocity(v);
}
