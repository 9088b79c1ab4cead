#pragma once
// The path state of a walking character (melee and ranged enemies, both
// bosses). Every 0.5 s, when its requester has no request running, it asks
// for a path from the body to the player; a path that arrives without error
// replaces the held one (copied into its own buffer, which keeps its room);
// each frame the character walks toward the current waypoint and moves on to
// the next one within a squared distance of 1.
//
// A spawn starts it afresh: a request still running is cancelled and, should
// its answer come anyway, it is not taken (each request carries the serial of
// the spawn that asked).
#include <cstdint>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/services/PathRequester.hpp"

class ShtPathFollower {
public:
    static constexpr float kRequestSeconds = 0.5f;
    static constexpr float kReachedSqr = 1.0f;
    static constexpr size_t kWaypointRoom = 256;

    ShtPathFollower() { _waypoints.reserve(kWaypointRoom); }

    /// The requester on the character's object.
    void Bind(services::PathRequester* requester) { _seeker = requester; }
    /// No path, timer 0, a running request cancelled and its answer refused.
    void Reset();
    /// Cancels a running request (the character died or went).
    void Cancel();

    /// Step 1: the request timer grows by `seconds`; at 0.5 s it restarts and a
    /// path is asked for when none is running.
    template <class Owner>
    void Tick(Owner* owner, float seconds, engine::Vector2 from, engine::Vector2 to) {
        _timer += seconds;
        if (_timer < kRequestSeconds) return;
        _timer = 0.0f;
        Request(owner, from, to);
    }
    /// Asks now, unless a request is running. The answer goes to
    /// `owner->OnPathComplete(path)` unless the owner respawned since.
    template <class Owner>
    void Request(Owner* owner, engine::Vector2 from, engine::Vector2 to) {
        services::PathRequester* seeker = _seeker.Get();
        if (!seeker || !seeker->IsDone()) return;
        const engine::Handle<Owner> who(owner);
        const uint32_t serial = _serial;
        ++_requests;
        ++totalRequests;
        seeker->StartPath(from, to, [who, serial](const services::Path& path) {
            Owner* o = who.Get();
            if (o && o->pathFollower().serial() == serial) o->OnPathComplete(path);
        });
    }
    /// Step 2: an error-free path replaces the held one.
    void Take(const services::Path& path);
    /// Step 3: the walking direction toward the current waypoint; false (and
    /// `direction` untouched) without a path or past its end.
    bool Follow(engine::Vector2 position, engine::Vector2& direction);

    uint32_t serial() const { return _serial; }
    bool hasPath() const { return _hasPath; }
    int currentWaypoint() const { return _currentWaypoint; }
    int waypointCount() const { return _waypointCount; }
    const std::vector<engine::Vector2>& waypoints() const { return _waypoints; }
    float timer() const { return _timer; }
    int requests() const { return _requests; }

    /// Every request of the run, for the benchmark's rate.
    static inline uint64_t totalRequests = 0;

private:
    engine::Handle<services::PathRequester> _seeker;
    std::vector<engine::Vector2> _waypoints;
    float _lastDistance = 0.0f;
    float _timer = 0.0f;
    int _currentWaypoint = 0;
    int _waypointCount = 0;
    int _requests = 0;
    uint32_t _serial = 0;
    bool _hasPath = false;
};
