/*
 * Checks 2D collider queries against hand-worked scenes and against a plain test of the whole
 * scene. Point queries return colliders in draw order, lowest sorting order first, depth rays
 * return them nearest first, and pair tests answer yes or no; the first two are compared by object
 * name. Box builds a shape under its own object, Hits and Names turn an answer into names, and
 * EveryColliderTested supplies the reference for the random test. Several tests reuse their shapes
 * from step to step, so their cases depend on the order they run in.
 */
#include "SceneTestSupport.h"

#include "engine/core/Random.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

namespace {

class Physics2DTest : public scenetest::LayeredSceneTest {
protected:
    // The centre goes into the object's local position and the collider's offset is left as
    // created, so with a parent the centre is relative to that parent. The object owns the box;
    // the reference lasts until that object is destroyed.
    static BoxCollider2D& Box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr)
    {
        GameObject& object = GameObject::Create(name, parent);
        object.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders)
    {
        std::vector<std::string> names;
        for (const Collider2D* collider : colliders) {
            names.push_back(collider->Name());
        }
        return names;
    }

    static std::vector<std::string> Hits(Vector2 point) { return Names(Physics2D::OverlapPointAll(point)); }

    // Every collider tested in a walk of the whole scene, in draw order: what
    // the index must answer.
    static std::vector<Collider2D*> EveryColliderTested(Vector2 point)
    {
        struct Hit {
            engine::DrawOrder Order;
            Collider2D* Collider;
        };
        std::vector<Hit> hits;
        engine::DrawOrder::Walk([&hits, point](GameObject& object, const engine::DrawOrder& groups, int position) {
            for (Collider2D* collider : object.GetComponents<Collider2D>()) {
                if (collider->IsActiveAndEnabled() && collider->OverlapPoint(point)) {
                    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
                    // An object without a renderer is ranked as if it had one on the default layer
                    // with order 0, so it still has a place among the drawn ones.
                    std::string_view layer = renderer != nullptr ? renderer->SortingLayerName() : engine::SortingLayer::DefaultName;
                    hits.push_back({groups.Then(layer, renderer != nullptr ? renderer->SortingOrder() : 0, object, position), collider});
                }
            }
        });
        // Colliders of one object share the same order, so a stable sort is needed to keep them as
        // GetComponents listed them.
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.Order.IsBefore(b.Order); });
        std::vector<Collider2D*> colliders;
        for (const Hit& hit : hits) {
            colliders.push_back(hit.Collider);
        }
        return colliders;
    }
};

// Hits is compared as a sequence, so it pins the order of the answer as well as its members; an
// empty list means nothing is hit.
struct PointCase {
    const char* Name;
    Vector2 Point;
    std::vector<std::string> Hits;
};

TEST_F(Physics2DTest, OverlappingBoxesAreFoundOnTheirEdgesAndCornersWhereGridCellsMeet)
{
    // Unit boxes make unit cells: every box edge below lies on a cell edge.
    Box("wide", {0, 0}, {100, 100});
    Box("a", {0.5f, 0.5f}, {1, 1});
    Box("b", {1.5f, 0.5f}, {1, 1});
    Box("negative", {-0.5f, -0.5f}, {1, 1});
    Box("over", {0.5f, 0.5f}, {1, 1}).GetGameObject().AddComponent<engine::SpriteRenderer>().SetSortingOrder(5);
    Box("under", {0.5f, 0.5f}, {1, 1}).GetGameObject().AddComponent<engine::SpriteRenderer>().SetSortingOrder(-5);

    // Order comes first from the renderers, -5 for under and 5 for over; the rest count as 0 and
    // keep creation order. Edges belong to a box: at (1, 0.5) a, spanning 0 to 1, and b, spanning
    // 1 to 2, are both hit, while x = 2.0001 is just past b.
    const PointCase cases[] = {
        {"inside overlapping boxes", {0.5f, 0.5f}, {"under", "wide", "a", "over"}},
        {"on the edge two boxes share", {1.0f, 0.5f}, {"under", "wide", "a", "b", "over"}},
        {"on the corner four boxes share", {0.0f, 0.0f}, {"under", "wide", "a", "negative", "over"}},
        {"on a top edge", {1.5f, 1.0f}, {"wide", "b"}},
        {"on a far corner below zero", {-1.0f, -1.0f}, {"wide", "negative"}},
        {"a hair outside a box", {2.0001f, 0.5f}, {"wide"}},
        {"on the wide box's corner", {50.0f, -50.0f}, {"wide"}},
        {"outside everything", {60.0f, 60.0f}, {}},
    };
    for (const PointCase& point : cases) {
        EXPECT_EQ(Hits(point.Point), point.Hits) << point.Name;
    }
}

// A polygon of several paths covers what any of them covers: two triangles that
// overlap, and one apart; the gap between them and the crossings' parity do not carve holes.
TEST_F(Physics2DTest, APolygonOfSeveralPathsTakesThePointsOfAnyOfThem)
{
    auto& shape = GameObject::Create("paths").AddComponent<engine::PolygonCollider2D>();
    // The last path is a bare segment: it covers no point, not even its own middle (20.5, 20.5),
    // but its end at (21, 21) still stretches the bounds.
    shape.SetPaths({{{0, 0}, {4, 0}, {0, 4}}, {{1, 1}, {5, 1}, {1, 5}}, {{10, 0}, {12, 0}, {10, 2}}, {{20, 20}, {21, 21}}});
    // The first two triangles end at x + y = 4 and x + y = 6. So (1.5, 1.5), with sum 3, lies in
    // both and must be hit, and (3.5, 1.2), with sum 4.7, lies in the second alone.
    const PointCase cases[] = {
        {"in the first only", {0.5f, 0.5f}, {"paths"}},
        {"where the first two overlap", {1.5f, 1.5f}, {"paths"}},
        {"in the second only", {3.5f, 1.2f}, {"paths"}},
        {"in the one apart", {10.5f, 0.5f}, {"paths"}},
        {"between them", {8, 0.5f}, {}},
        {"on a path of two points", {20.5f, 20.5f}, {}},
    };
    for (const PointCase& point : cases) {
        EXPECT_EQ(Hits(point.Point), point.Hits) << point.Name;
    }
    const engine::Rect bounds = shape.Bounds();
    EXPECT_FLOAT_EQ(bounds.XMax(), 21) << "the bounds hold every path";
    EXPECT_FLOAT_EQ(bounds.YMax(), 21);
    EXPECT_FLOAT_EQ(bounds.x, 0);
}

TEST_F(Physics2DTest, ACollidersChangesAreSeenByTheNextQuery)
{
    GameObject& parent = GameObject::Create("parent");
    BoxCollider2D& box = Box("box", {0.5f, 0.5f}, {1, 1}, &parent);
    Box("still", {10.5f, 10.5f}, {1, 1});
    engine::Transform& place = box.GetTransform();
    ASSERT_EQ(Hits({0.5f, 0.5f}), std::vector<std::string>{"box"});

    struct Change {
        const char* Name;
        std::function<void()> Apply;
        Vector2 Found;
        Vector2 Gone;
    };
    GameObject& elsewhere = GameObject::Create("elsewhere");
    elsewhere.GetTransform().SetLocalPosition({-20, 0, 0});
    // The changes add up, so their order matters. After the moves the box's local place is (5.5,
    // 0.5) and its parent stands at (0, 7); a quarter turn sends the local place to (-0.5, 5.5),
    // hence (-0.5, 12.5) in the world. SetParent with false keeps the local place, which under
    // elsewhere gives (-20 + 5.5, 0.5). Scaling by 4 widens the box to -16.5 to -12.5, and the
    // offset of 10 is scaled by 0.5, raising the centre by 5 to 5.5.
    const Change changes[] = {
        {"moved", [&] { place.SetLocalPosition({5.5f, 0.5f, 0}); }, {5.5f, 0.5f}, {0.5f, 0.5f}},
        {"its parent moved", [&] { parent.GetTransform().SetLocalPosition({0, 7, 0}); }, {5.5f, 7.5f}, {5.5f, 0.5f}},
        {"its parent rotated", [&] { parent.GetTransform().SetLocalRotation(90); }, {-0.5f, 12.5f}, {5.5f, 7.5f}},
        {"resized", [&] { box.SetSize({1, 9}); }, {-4.0f, 12.5f}, {0.5f, 0.5f}},
        {"moved to another parent", [&] { box.GetGameObject().SetParent(&elsewhere, false); }, {-14.5f, 0.5f}, {-0.5f, 12.5f}},
        {"scaled", [&] { place.SetLocalScale({4, 0.5f, 1}); }, {-12.5f, 0.5f}, {-14.5f, 4.0f}},
        {"offset", [&] { box.SetOffset({0, 10}); }, {-14.5f, 5.5f}, {-14.5f, 0.5f}},
    };
    for (const Change& change : changes) {
        change.Apply();
        EXPECT_EQ(Hits(change.Found), std::vector<std::string>{"box"}) << change.Name;
        EXPECT_EQ(Hits(change.Gone), std::vector<std::string>{}) << change.Name;
    }

    const Vector2 at{-14.5f, 5.5f};
    box.SetEnabled(false);
    EXPECT_EQ(Hits(at), std::vector<std::string>{}) << "disabled";
    box.SetEnabled(true);
    EXPECT_EQ(Hits(at), std::vector<std::string>{"box"}) << "enabled again";
    elsewhere.SetActive(false);
    EXPECT_EQ(Hits(at), std::vector<std::string>{}) << "its parent deactivated";
    elsewhere.SetActive(true);
    place.SetLocalPosition({0, 0, 0});
    // Local place zero puts the object at (-20, 0), and the offset still counts 10 times 0.5, so
    // the centre is at (-20, 5).
    EXPECT_EQ(Hits({-20.0f, 5.0f}), std::vector<std::string>{"box"}) << "moved while inactive, then active";
    engine::Object::DestroyImmediate(&box.GetGameObject());
    EXPECT_EQ(Hits({-20.0f, 5.0f}), std::vector<std::string>{}) << "destroyed";
    EXPECT_EQ(Hits({10.5f, 10.5f}), std::vector<std::string>{"still"});
}

// A transform that takes the place of the collider's own or of its parent's
// is followed from the next query on: moving it moves the collider.
TEST_F(Physics2DTest, AColliderFollowsATransformThatReplacedItsOwnOrItsParents)
{
    GameObject& parent = GameObject::Create("parent");
    BoxCollider2D& box = Box("box", {0.5f, 0.5f}, {1, 1}, &parent);
    struct Case {
        const char* Name;
        GameObject* Owner;
        Vector3 MovedTo;
        Vector2 Found;
    };
    const Case cases[] = {
        {"its own", &box.GetGameObject(), {4.5f, 0.5f, 0}, {4.5f, 0.5f}},
        {"its parent's", &parent, {0, 6, 0}, {4.5f, 6.5f}},
    };
    // Carries the last known place from case to case: the second starts at (4.5, 0.5), where the
    // first left the box, and moving the parent up by 6 gives (4.5, 6.5).
    Vector2 before{0.5f, 0.5f};
    for (const Case& test : cases) {
        engine::Transform& replaced = test.Owner->AddComponent<engine::Transform>();
        EXPECT_EQ(Hits(before), std::vector<std::string>{"box"}) << test.Name << ", where it was";
        replaced.SetLocalPosition(test.MovedTo);
        EXPECT_EQ(Hits(test.Found), std::vector<std::string>{"box"}) << test.Name << ", moved";
        EXPECT_EQ(Hits(before), std::vector<std::string>{}) << test.Name << ", moved";
        before = test.Found;
    }
}

TEST_F(Physics2DTest, ADepthRayFindsTheCollidersOverItsPointBetweenItsEndsNearestFirst)
{
    auto atDepth = [](BoxCollider2D& box, float depth) {
        const Vector3 place = box.GetTransform().LocalPosition();
        box.GetTransform().SetLocalPosition({place.x, place.y, depth});
    };
    atDepth(Box("near", {0.5f, 0.5f}, {1, 1}), 2);
    atDepth(Box("far", {0.5f, 0.5f}, {1, 1}), 8);
    atDepth(Box("end", {0.5f, 0.5f}, {1, 1}), 10);
    atDepth(Box("behind", {0.5f, 0.5f}, {1, 1}), -1);
    atDepth(Box("aside", {3.5f, 0.5f}, {1, 1}), 5);
    // Stands at depth 5 between near and far, so it would show up in the first ray if inactive
    // objects were counted.
    GameObject& hidden = Box("hidden", {0.5f, 0.5f}, {1, 1}).GetGameObject();
    hidden.GetTransform().SetLocalPosition({0.5f, 0.5f, 5});
    hidden.SetActive(false);

    struct RayCase {
        const char* Name;
        Vector3 Origin;
        float Distance;
        std::vector<std::string> Hits;
    };
    // A ray covers the depths from Origin.z to Origin.z + Distance, both ends included, and a
    // negative distance runs downwards and reverses the answer. From 3 over 4 it reaches 7,
    // between near at 2 and far at 8, and the box at depth 5 stands aside; from -1 over 0.5 it
    // starts exactly on behind.
    const RayCase cases[] = {
        {"forward, the far end included", {0.5f, 0.5f, 0}, 10, {"near", "far", "end"}},
        {"backward from the far end", {0.5f, 0.5f, 10}, -10, {"end", "far", "near"}},
        {"short of every depth", {0.5f, 0.5f, 3}, 4, {}},
        {"starting on a depth", {0.5f, 0.5f, -1}, 0.5f, {"behind"}},
        {"beside the boxes", {2.0f, 0.5f, 0}, 10, {}},
        {"over the box aside", {3.5f, 0.5f, 0}, 10, {"aside"}},
    };
    for (const RayCase& ray : cases) {
        EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll(ray.Origin, ray.Distance)), ray.Hits) << ray.Name;
    }
}

// Random scenes of shapes under moving, rotating, sorted parents answer as a
// test of every collider would, before and after many changes.
TEST_F(Physics2DTest, AnswersEqualATestOfEveryColliderThroughManyChanges)
{
    // A fixed seed makes the scenes and changes repeat from run to run, so a failure can be
    // reproduced; adding or removing a draw shifts the ones after it.
    engine::Random::Seed(20261228);
    const char* layers[] = {"Default", "Map", "Top"};
    std::vector<GameObject*> parents;
    for (int i = 0; i < 12; ++i) {
        // Builds four chains of three: 0, 3, 6 and 9 are roots and the others hang from the parent
        // made just before, so a change to one carries through to those below.
        GameObject& parent = GameObject::Create("parent" + std::to_string(i), i % 3 == 0 || parents.empty() ? nullptr : parents.back());
        parent.GetTransform().SetLocalPosition({engine::Random::Range(-20, 20), engine::Random::Range(-20, 20), engine::Random::Range(-2, 2)});
        if (i % 4 == 1) {
            parent.AddComponent<engine::SortingGroup>().SetSortingOrder(engine::Random::Index(3));
        }
        parents.push_back(&parent);
    }
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 300; ++i) {
        GameObject& object = GameObject::Create("shape" + std::to_string(i), parents[static_cast<std::size_t>(engine::Random::Index(12))]);
        object.GetTransform().SetLocalPosition({engine::Random::Range(-15, 15), engine::Random::Range(-15, 15), engine::Random::Range(-3, 3)});
        object.GetTransform().SetLocalRotation(engine::Random::Range(0, 360));
        if (engine::Random::Index(3) > 0) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.SetSortingLayerName(layers[engine::Random::Index(3)]);
            renderer.SetSortingOrder(engine::Random::Index(3));
        }
        // The limit is drawn afresh on each pass: the first always runs, a second follows when the
        // draw is 1, and a third cannot, so an object gets one or two colliders.
        for (int shape = 0; shape <= engine::Random::Index(2); ++shape) {
            switch (engine::Random::Index(3)) {
            case 0:
                object.AddComponent<BoxCollider2D>().SetSize({engine::Random::Range(0.5f, 6), engine::Random::Range(0.5f, 6)});
                break;
            case 1:
                object.AddComponent<engine::CircleCollider2D>().SetRadius(engine::Random::Range(0.2f, 3));
                break;
            default:
                object.AddComponent<engine::PolygonCollider2D>().SetPoints({{0, 0}, {3, 0}, {0, engine::Random::Range(1, 4)}});
            }
            colliders.push_back(object.GetComponents<Collider2D>().back());
        }
    }
    auto expectSameAnswers = [](const char* stage) {
        for (int i = 0; i < 150; ++i) {
            const Vector2 point{engine::Random::Range(-45, 45), engine::Random::Range(-45, 45)};
            // Both sides are reduced to names and compared in order. A failed ASSERT leaves only
            // this lambda, so later rounds still run.
            ASSERT_EQ(Names(Physics2D::OverlapPointAll(point)), Names(EveryColliderTested(point)))
                << stage << " at " << point.x << "," << point.y;
        }
    };
    expectSameAnswers("as built");

    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 40; ++i) {
            Collider2D& collider = *colliders[static_cast<std::size_t>(engine::Random::Index(static_cast<int>(colliders.size())))];
            engine::Transform& place = collider.GetTransform();
            switch (engine::Random::Index(6)) {
            case 0:
                place.SetLocalPosition(place.LocalPosition() + Vector3{engine::Random::Range(-8, 8), engine::Random::Range(-8, 8), 0});
                break;
            case 1:
                collider.SetEnabled(!collider.Enabled());
                break;
            case 2:
                collider.GetGameObject().SetParent(parents[static_cast<std::size_t>(engine::Random::Index(12))], engine::Random::Index(2) == 0);
                break;
            case 3:
                collider.SetOffset({engine::Random::Range(-2, 2), engine::Random::Range(-2, 2)});
                break;
            case 4:
                place.SetLocalScale({engine::Random::Range(0.5f, 2), engine::Random::Range(0.5f, 2), 1});
                break;
            default:
                place.SetLocalPosition({place.LocalPosition().x, place.LocalPosition().y, engine::Random::Range(-3, 3)});
            }
        }
        GameObject& parent = *parents[static_cast<std::size_t>(engine::Random::Index(12))];
        parent.GetTransform().SetLocalRotation(engine::Random::Range(0, 360));
        // Even rounds switch a parent on and odd ones switch one off, so whole branches leave and
        // may come back; a draw can also hit a parent already in that state.
        parents[static_cast<std::size_t>(engine::Random::Index(12))]->SetActive(round % 2 == 0);
        expectSameAnswers(("after round " + std::to_string(round)).c_str());
    }
}

} // namespace

namespace {

using engine::CircleCollider2D;

CircleCollider2D& Circle(const std::string& name, Vector2 centre, float radius)
{
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    return circle;
}

// Two shapes placed, then tested both ways round: the contact test of a
// submarine and the items and boundaries it meets.
TEST_F(Physics2DTest, TwoShapesTouchWhereTheyMeetEdgesIncluded)
{
    // The shapes are held as functions, so a case's pair is built when its turn comes rather than
    // all at once with the table.
    struct Case {
        const char* Name;
        std::function<Collider2D&()> First;
        std::function<Collider2D&()> Second;
        bool Touch;
    };
    // Touching counts: boxes of half width 1 at 0 and 2 meet at x = 1, while at 2.1 they leave a
    // gap of 0.1. The circle off the corner, at (1.6, 1.6), lies 0.6 times the root of 2, about
    // 0.85, from the corner (1, 1), more than its radius of 0.8, though its bounds begin at 0.8
    // and so overlap the box's.
    const Case cases[] = {
        {"boxes overlapping", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& { return Box("b", {1.5f, 1.5f}, {2, 2}); }, true},
        {"boxes edge to edge", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& { return Box("b", {2, 0}, {2, 2}); }, true},
        {"boxes apart", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& { return Box("b", {2.1f, 0}, {2, 2}); }, false},
        {"a box inside a box", [] () -> Collider2D& { return Box("a", {0, 0}, {10, 10}); },
            [] () -> Collider2D& { return Box("b", {1, 1}, {1, 1}); }, true},
        // Their bounds overlap, the turned box does not reach the corner.
        {"a turned box beside a corner", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& {
                // Turned by 45 degrees, its half diagonal of about 1.41 takes its bounds down to
                // 0.89, past the corner at 1. The side facing that corner, though, is 1 from the
                // centre while the corner is 1.3 times the root of 2, about 1.84, away, so a gap
                // of 0.84 remains.
                BoxCollider2D& box = Box("b", {2.3f, 2.3f}, {2, 2});
                box.GetTransform().SetLocalRotation(45);
                return box;
            }, false},
        {"a circle over a box's edge", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& { return Circle("c", {1.5f, 0}, 0.6f); }, true},
        {"a circle inside a box", [] () -> Collider2D& { return Box("a", {0, 0}, {10, 10}); },
            [] () -> Collider2D& { return Circle("c", {1, 1}, 0.5f); }, true},
        {"a box inside a circle", [] () -> Collider2D& { return Box("a", {0, 0}, {1, 1}); },
            [] () -> Collider2D& { return Circle("c", {0, 0}, 10); }, true},
        // Within reach of the bounds' corner, not of the box's.
        {"a circle off a box's corner", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& { return Circle("c", {1.6f, 1.6f}, 0.8f); }, false},
        {"a circle scaled to reach a box", [] () -> Collider2D& { return Box("a", {0, 0}, {2, 2}); },
            [] () -> Collider2D& {
                CircleCollider2D& circle = Circle("c", {3, 0}, 1);
                // The larger axis scale decides the radius: 1 becomes 2.5 and the circle reaches
                // from x = 3 to 0.5, past the box's edge at 1. With the x scale alone it would
                // stop at 2.
                circle.GetTransform().SetLocalScale({1, 2.5f, 1});
                return circle;
            }, true},
        {"circles touching", [] () -> Collider2D& { return Circle("c", {0, 0}, 1); },
            [] () -> Collider2D& { return Circle("d", {2, 0}, 1); }, true},
    };
    for (const Case& c : cases) {
        Collider2D& first = c.First();
        Collider2D& second = c.Second();
        EXPECT_EQ(Physics2D::Overlaps(first, second), c.Touch) << c.Name;
        EXPECT_EQ(Physics2D::Overlaps(second, first), c.Touch) << c.Name << ", the other way round";
        engine::Object::DestroyImmediate(&first.GetGameObject());
        engine::Object::DestroyImmediate(&second.GetGameObject());
    }
}

TEST_F(Physics2DTest, ABoxResizedOrMovedIsTestedAsItStandsAndAnInactiveOneTouchesNothing)
{
    // The boundary spans x from -2 to 2 and the hull 4.5 to 5.5. At width 12 it spans -6 to 6 and
    // meets the hull; the offset of -20 takes it to -26 to -14.
    BoxCollider2D& boundary = Box("boundary", {0, 10}, {4, 1});
    BoxCollider2D& hull = Box("hull", {5, 10}, {1, 1});
    EXPECT_FALSE(Physics2D::Overlaps(boundary, hull));
    boundary.SetSize({12, 1});
    EXPECT_TRUE(Physics2D::Overlaps(boundary, hull)) << "widened to the screen";
    boundary.SetOffset({-20, 0});
    EXPECT_FALSE(Physics2D::Overlaps(boundary, hull)) << "offset away";
    boundary.SetOffset({0, 0});
    hull.SetEnabled(false);
    EXPECT_FALSE(Physics2D::Overlaps(boundary, hull)) << "disabled";
    hull.SetEnabled(true);
    hull.GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics2D::Overlaps(boundary, hull)) << "inactive";
    hull.GetGameObject().SetActive(true);
    EXPECT_TRUE(Physics2D::Overlaps(boundary, hull));
    auto& polygon = GameObject::Create("polygon").AddComponent<engine::PolygonCollider2D>();
    // At y = 10 this triangle still reaches about 3.3 to either side of 0, so it does cross the
    // boundary; the answer is false because of its shape's type, not its place.
    polygon.SetPoints({{-10, -10}, {10, -10}, {0, 20}});
    EXPECT_FALSE(Physics2D::Overlaps(boundary, polygon)) << "an unsupported shape";
}

} // namespace
