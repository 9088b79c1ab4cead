/*
 * Holds a copy of the last good path and moves an index along it, at most one waypoint per call,
 * until the index reaches the count and Follow returns false.
 */
#include "client/games/shooter/ShtPathFollower.hpp"

void ShtPathFollower::Reset() {
    Cancel();
    // Answers to earlier requests carry the old number and so no longer match.
    ++_serial;
    _timer = 0.0f;
    _hasPath = false;
    _currentWaypoint = 0;
    _waypointCount = 0;
    _waypoints.clear();
}

void ShtPathFollower::Cancel() {
    if (services::PathRequester* seeker = _seeker.Get()) seeker->Cancel();
}

void ShtPathFollower::Take(const services::Path& path) {
    // An error path leaves the held one: the character walks on along it.
    if (path.error) return;
    _waypoints.assign(path.waypoints.begin(), path.waypoints.end());
    _hasPath = true;
    _currentWaypoint = 0;
    _waypointCount = static_cast<int>(_waypoints.size());
}

bool ShtPathFollower::Follow(engine::Vector2 position, engine::Vector2& direction) {
    if (!_hasPath || _currentWaypoint >= _waypointCount) return false;
    const engine::Vector2 gap = _waypoints[static_cast<size_t>(_currentWaypoint)] - position;
    _lastDistance = gap.sqrMagnitude();
    direction = gap.normalized();
    // Takes effect on the next call; this one still heads for the reached point.
    if (_lastDistance < kReachedSqr) ++_currentWaypoint;
    return true;
}
