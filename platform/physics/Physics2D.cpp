/*
 * Keeps the layer collision matrix and runs raycasts and overlap queries against the current
 * physics world. A query syncs transforms, lets Box2D report fixtures, filters them through
 * Queryable, reduces them to one entry per collider in a fixed order, and copies as many as the
 * caller's span holds. Results gather in static buffers that later queries reuse, so queries must
 * not overlap or run on several threads at once.
 */
#include "platform/physics/Physics2D.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace physics {

engine::Vector2 Physics2D::gravity{0.0f, -9.81f};
bool Physics2D::queriesHitTriggers = true;

namespace {

using engine::Vector2;

// Bit j of masks[i] says whether layers i and j collide, and all bits start set. The version rises
// with each change, so a reader can notice one by comparing numbers.
struct Matrix {
    std::array<unsigned, LayerMask::kLayerCount> masks;
    unsigned version = 1;
    Matrix() { masks.fill(~0u); }
};

Matrix& TheMatrix() {
    static Matrix matrix;
    return matrix;
}

bool ValidLayer(int layer) {
    if (layer >= 0 && layer < LayerMask::kLayerCount) return true;
    engine::Log::Error("Layer " + std::to_string(layer) + " does not exist (0 to 31)");
    return false;
}

// The colliders a query found, each once, in creation order. Queries run no
// script, so one buffer serves them all and keeps its capacity.
std::vector<Collider2D*>& Found() {
    static std::vector<Collider2D*> found;
    return found;
}

// Sorting puts the fixtures of one collider side by side, as unique requires, and frees the order
// from Box2D's tree. With 5 colliders found and room for 3, the oldest 3 are copied, while Found()
// still holds all 5.
int CopyFound(std::span<Collider2D*> results) {
    auto& found = Found();
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Every fixture whose shape meets `shape` (or holds `point` when `shape` is null).
struct OverlapQuery final : b2QueryCallback {
    const PhysicsWorld* world = nullptr;
    const b2Shape* shape = nullptr;
    b2Vec2 point{};
    int mask = 0;

    bool ReportFixture(b2Fixture* f) override {
        // True tells Box2D to go on, so a filtered fixture is passed over without ending the
        // query.
        if (!world->Queryable(f, mask)) return true;
        // The tree search compares only bounding boxes, so the real shapes are tested here. The
        // query shape already has world coordinates, hence its identity transform.
        const bool hit = shape ? b2TestOverlap(shape, 0, f->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)),
                                               f->GetBody()->GetTransform())
                               : f->TestPoint(point);
        if (hit) Found().push_back(PhysicsWorld::ColliderOf(f));
        return true;
    }
};

std::shared_ptr<PhysicsWorld> SyncedWorld() {
    auto w = PhysicsWorld::Current(false);
    if (w) w->SyncTransforms();
    return w;
}

int Overlap(const b2Shape* shape, b2Vec2 point, int layerMask, std::span<Collider2D*> results) {
    // Cleared before the world check: the zero-length raycast reads Found() afterwards and must
    // not see an earlier query's colliders.
    Found().clear();
    const auto w = SyncedWorld();
    if (!w) return 0;
    OverlapQuery q;
    q.world = w.get();
    q.shape = shape;
    q.point = point;
    q.mask = layerMask;
    b2AABB box;
    if (shape) {
        shape->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    } else {
        // The small margin gives the point a box to search with; TestPoint still decides on the
        // exact point.
        box.lowerBound = point - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = point + b2Vec2(b2_linearSlop, b2_linearSlop);
    }
    w->world().QueryAABB(&q, box);
    return CopyFound(results);
}

Collider2D* First(const b2Shape* shape, b2Vec2 point, int layerMask) {
    Collider2D* first = nullptr;
    // A span of one after sorting means that the oldest matching collider is returned, not the
    // nearest.
    return Overlap(shape, point, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

b2PolygonShape BoxShape(Vector2 point, Vector2 size, float angle) {
    b2PolygonShape box;
    // SetAsBox takes half sizes. The lower bound keeps a zero or negative size from giving a box
    // without area: {2, 0} becomes 1 by b2_linearSlop.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop), {point.x, point.y},
                 angle * engine::Mathf::Deg2Rad);
    return box;
}

b2CircleShape CircleShape(Vector2 point, float radius) {
    b2CircleShape circle;
    circle.m_p = {point.x, point.y};
    circle.m_radius = std::max(radius, 0.0f);
    return circle;
}

struct RayQuery final : b2RayCastCallback {
    const PhysicsWorld* world = nullptr;
    int mask = 0;
    float length = 0;
    std::vector<RaycastHit2D>* hits = nullptr;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 makes Box2D ignore this fixture and carry on with the ray unchanged.
        if (!world->Queryable(f, mask)) return -1.0f;
        // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 8 is a distance of
        // 2.
        hits->push_back({PhysicsWorld::ColliderOf(f), {point.x, point.y}, {normal.x, normal.y}, fraction * length, fraction});
        // Returning the fraction instead would shorten the ray and lose the colliders behind this
        // one.
        return 1.0f; // every hit: the nearest per collider is kept below
    }
};

std::vector<RaycastHit2D>& RayHits() {
    static std::vector<RaycastHit2D> hits;
    return hits;
}

} // namespace

// ---- matrix ----------------------------------------------------------------------------

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    Matrix& m = TheMatrix();
    const unsigned bitA = 1u << layerA, bitB = 1u << layerB;
    auto& a = m.masks[static_cast<size_t>(layerA)];
    auto& b = m.masks[static_cast<size_t>(layerB)];
    // Both rows change together to keep the matrix symmetric: ignoring 4 and 5 clears bit 5 of
    // masks[4] and bit 4 of masks[5]. For a layer paired with itself, the second write repeats the
    // first.
    a = ignore ? a & ~bitB : a | bitB;
    b = ignore ? b & ~bitA : b | bitA;
    ++m.version;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer out of range gives false here and in LayersCollide, so false alone does not prove
    // that two layers collide.
    return ValidLayer(layerA) && ValidLayer(layerB) && !LayersCollide(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? static_cast<int>(TheMatrix().masks[static_cast<size_t>(layer)]) : 0;
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (!ValidLayer(layer)) return;
    // Going through IgnoreLayerCollision also updates this layer's bit in the other rows; writing
    // the mask directly would leave them disagreeing.
    for (int other = 0; other < LayerMask::kLayerCount; ++other)
        IgnoreLayerCollision(layer, other, !((static_cast<unsigned>(mask) >> other) & 1u));
}

bool Physics2D::LayersCollide(int layerA, int layerB) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) return false;
    return (TheMatrix().masks[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

unsigned Physics2D::matrixVersion() { return TheMatrix().version; }

void Physics2D::ResetForTests() {
    gravity = {0.0f, -9.81f};
    queriesHitTriggers = true;
    TheMatrix().masks.fill(~0u);
    // Counts on instead of returning to 1, so that a reader holding an old number still sees a
    // change.
    ++TheMatrix().version;
    LayerMask::ResetNames();
}

// ---- queries ---------------------------------------------------------------------------

void Physics2D::SyncTransforms() { SyncedWorld(); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Stays as constructed when the ray meets nothing.
    RaycastHit2D hit;
    RaycastNonAlloc(origin, direction, std::span<RaycastHit2D>(&hit, 1), distance, layerMask);
    return hit;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask) {
    // The cap keeps the end point finite for an infinite distance. A NaN distance passes through
    // and takes the branch below, since NaN > 0 is false.
    const float length = std::min(distance, kMaxRayDistance);
    // Box2D cannot cast a ray of no length: ask which colliders hold the origin.
    if (direction.sqrMagnitude() < 1e-12f || !(length > 0)) {
        // The empty span copies nothing, but Found() is left sorted and without duplicates, and
        // the hits are built from it with a zero normal.
        Overlap(nullptr, {origin.x, origin.y}, layerMask, {});
        const size_t n = std::min(Found().size(), results.size());
        for (size_t i = 0; i < n; ++i) results[i] = {Found()[i], origin, {}, 0.0f, 0.0f};
        return static_cast<int>(n);
    }
    auto& hits = RayHits();
    hits.clear();
    const auto w = SyncedWorld();
    if (!w) return 0;
    RayQuery q;
    q.world = w.get();
    q.mask = layerMask;
    q.length = length;
    q.hits = &hits;
    // Only the direction's heading counts: {3, 4} with length 10 ends at origin + {6, 8}.
    const Vector2 end = origin + direction.normalized() * length;
    w->world().RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
    // Groups the hits by collider, smallest fraction first, because unique keeps the first of each
    // group: 0.6 and 0.2 on one collider leave 0.2.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.collider != b.collider) return a.collider->creationOrder() < b.collider->creationOrder();
        return a.fraction < b.fraction;
    });
    // One hit per collider (a collider of several pieces reports each), its nearest.
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.collider == b.collider; }),
               hits.end());
    // Nearest first, the older collider on a tie: the order a stable sort by
    // distance gives here, without the buffer stable_sort allocates.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->creationOrder() < b.collider->creationOrder();
    });
    const size_t n = std::min(hits.size(), results.size());
    // The cut comes after the sort by distance, so a short span receives the nearest hits.
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(nullptr, {point.x, point.y}, layerMask); }

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    return Overlap(nullptr, {point.x, point.y}, layerMask, results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const b2CircleShape circle = CircleShape(point, radius);
    // The circle carries its own world position; the point argument is read only when no shape is
    // given.
    return First(&circle, {}, layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    const b2CircleShape circle = CircleShape(point, radius);
    return Overlap(&circle, {}, layerMask, results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    const b2PolygonShape box = BoxShape(point, size, angle);
    return First(&box, {}, layerMask);
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results, int layerMask) {
    const b2PolygonShape box = BoxShape(point, size, angle);
    return Overlap(&box, {}, layerMask, results);
}

engine::GameObject* Physics2D::PointerHit(Vector2 screen) {
    const auto w = PhysicsWorld::Current(false);
    // The screen position is handed on unconverted; without a world there is no hit.
    return w ? w->PointerHit(screen) : nullptr;
}

} // namespace physics
