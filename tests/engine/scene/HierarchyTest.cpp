/*
 * Checks the tree of game objects: lookup by path and by component, order of siblings, activity
 * passed down from parents, and world values worked out from the local ones above. The tests build
 * small trees and compare results with values that can be followed by hand. A recurring concern is
 * that a change high in the tree, such as a move, a new parent or a replaced transform, reaches
 * the objects below it even when their values were read before.
 */
#include "SceneTestSupport.h"

#include <cstdint>
#include <functional>

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vector3;

namespace {

class HierarchyTest : public scenetest::SceneTest {};

// A component with a number, so that a list of results can be compared as a list of ids.
struct Marker : engine::Component {
    explicit Marker(int id = 0) : Id(id) {}
    int Id;
};

// A transform type of its own, as the UI's rect transform is.
struct WideTransform : Transform {
    // Counts the calls of the hook, so a test can tell one notification from none or from several.
    int ParentChanges = 0;
    void OnTransformParentChanged() override { ++ParentChanges; }
};

// Turning by 90 degrees goes through float sines and cosines, so results are compared within a
// tolerance instead of exactly.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(HierarchyTest, FindsChildrenByNameAndSlashPathIncludingInactive)
{
    GameObject& window = GameObject::Create("Window");
    GameObject& panel = GameObject::Create("Panel", &window);
    GameObject& ok = GameObject::Create("btnOk", &panel);
    // Switched off before the lookups, which must find the panel and its child all the same.
    panel.SetActive(false);

    EXPECT_EQ(window.Find("Panel"), &panel);
    EXPECT_EQ(window.Find("Panel/btnOk"), &ok);
    // A name without a slash is looked for among the direct children only; the button is one level
    // further down.
    EXPECT_EQ(window.Find("btnOk"), nullptr);
    EXPECT_EQ(window.Find("Panel/missing"), nullptr);
    // Names match by exact case. In the next check the slash at the end leaves an empty last name,
    // which matches no child.
    EXPECT_EQ(window.Find("panel/btnOk"), nullptr);
    EXPECT_EQ(window.Find("Panel/btnOk/"), nullptr);
}

TEST_F(HierarchyTest, ComponentsInChildrenComeInHierarchyOrderAndSkipInactiveUnlessAsked)
{
    // root(1) -> a(2) -> a1(3); root -> b(4, inactive) -> b1(5); root -> c(6)
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root);
    GameObject& a1 = GameObject::Create("a1", &a);
    GameObject& b = GameObject::Create("b", &root);
    GameObject& b1 = GameObject::Create("b1", &b);
    GameObject& c = GameObject::Create("c", &root);
    root.AddComponent<Marker>(1);
    a.AddComponent<Marker>(2);
    a1.AddComponent<Marker>(3);
    b.AddComponent<Marker>(4);
    b1.AddComponent<Marker>(5);
    c.AddComponent<Marker>(6);
    // Only b itself is switched off, but b1 below it becomes inactive in the hierarchy too, so
    // both 4 and 5 drop out of the plain search.
    b.SetActive(false);

    auto ids = [](const std::vector<Marker*>& markers) {
        std::vector<int> found;
        for (auto* marker : markers) {
            found.push_back(marker->Id);
        }
        return found;
    };
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3, 6}));
    // The order is depth first: a1 comes right after its parent a and before a's sibling b.
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(b.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Marker>(true)->Id, 4);
    // The search starts at the object itself and goes up. b1 and b are inactive and skipped, so
    // root's 1 is found; with inactive ones included, b1's own 5 comes first.
    EXPECT_EQ(b1.GetComponentInParent<Marker>()->Id, 1);
    EXPECT_EQ(b1.GetComponentInParent<Marker>(true)->Id, 5);
    EXPECT_EQ(a1.GetComponent<Transform>(), &a1.GetTransform());
    // The transform counts as a component as well, beside the marker.
    EXPECT_EQ(root.GetComponents<engine::Component>().size(), 2u);
}

TEST_F(HierarchyTest, WorldValuesUnderARotatedScaledParent)
{
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10, 5, 1});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 3, 1});
    GameObject& child = GameObject::Create("child", &parent);
    child.GetTransform().SetLocalPosition({1, 1, 2});
    child.GetTransform().SetLocalRotation(30);
    child.GetTransform().SetLocalScale({0.5f, 2, 1});

    // Scale (2, 3) then a quarter turn: (1, 1) -> (2, 3) -> (-3, 2), then the offset.
    ExpectNear(child.GetTransform().Position(), {7, 7, 3});
    // Rotations add up: 90 + 30.
    EXPECT_NEAR(child.GetTransform().Rotation(), 120, 1e-4f);
    // Scales multiply axis by axis, whatever the rotation: 2 x 0.5 and 3 x 2.
    ExpectNear(child.GetTransform().LossyScale(), {1, 6, 1});
    // (0, 1) scales to (0, 3), a quarter turn makes it (-3, 0), and the parent's position brings
    // it to (7, 5).
    ExpectNear(parent.GetTransform().TransformPoint({0, 1, 0}), {7, 5, 1});
    ExpectNear(parent.GetTransform().InverseTransformPoint({7, 7, 3}), {1, 1, 2});

    // The world position given is the parent's own, so the local one has to come out as zero.
    child.GetTransform().SetPosition({10, 5, 1});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 0, 0});
    child.GetTransform().SetRotation(0);
    // The child needs -90 to cancel the parent's 90.
    EXPECT_NEAR(child.GetTransform().LocalRotation(), -90, 1e-4f);
}

TEST_F(HierarchyTest, SetParentKeepsWorldValuesOrLocalOnesAsAsked)
{
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({4, 0, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& kept = GameObject::Create("kept");
    kept.GetTransform().SetLocalPosition({4, 2, 0});
    kept.GetTransform().SetLocalScale({4, 4, 1});
    GameObject& local = GameObject::Create("local");
    local.GetTransform().SetLocalPosition({1, 0, 0});

    kept.SetParent(&parent);
    ExpectNear(kept.GetTransform().Position(), {4, 2, 0});
    // Relative to the parent the object is at (0, 2); turning that back by 90 degrees gives (2,
    // 0), and dividing by the scale of 2 gives (1, 0). Likewise the local scale becomes 4 / 2.
    ExpectNear(kept.GetTransform().LocalPosition(), {1, 0, 0});
    EXPECT_NEAR(kept.GetTransform().Rotation(), 0, 1e-4f);
    ExpectNear(kept.GetTransform().LossyScale(), {4, 4, 1});

    // Keeps the local values instead, so the object jumps in the world: (1, 0) scales to (2, 0),
    // turns to (0, 2) and lands at (4, 2).
    local.SetParent(&parent, false);
    ExpectNear(local.GetTransform().LocalPosition(), {1, 0, 0});
    ExpectNear(local.GetTransform().Position(), {4, 2, 0});

    // Without a parent the object becomes a root of the active scene, and its local position
    // equals the world position it kept.
    kept.SetParent(nullptr);
    ExpectNear(kept.GetTransform().LocalPosition(), {4, 2, 0});
    EXPECT_EQ(kept.GetScene(), &engine::SceneManager::GetActiveScene());
}

TEST_F(HierarchyTest, ParentWithZeroScaleLeavesChildValuesFinite)
{
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({3, 3, 0});
    // Keeping the world position would mean dividing by this zero scale. The local position only
    // has to stay finite, and the local scale keeps its old value of 2.
    parent.GetTransform().SetLocalScale({0, 0, 1});
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetLocalPosition({9, 9, 0});
    child.GetTransform().SetLocalScale({2, 2, 1});

    child.SetParent(&parent);
    Vector3 local = child.GetTransform().LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 1});
}

TEST_F(HierarchyTest, MovingAnObjectUnderItselfIsRefused)
{
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root);
    // Accepting either call would close a loop in the tree, and a walk up the parents would never
    // end. Both leave the tree as it was.
    root.SetParent(&child);
    root.SetParent(&root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
}

TEST_F(HierarchyTest, SiblingIndexMovesChildren)
{
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root);
    GameObject& b = GameObject::Create("b", &root);
    GameObject& c = GameObject::Create("c", &root);
    // Joins the children's names in sibling order, so each move can be checked as one short word.
    auto names = [&root] {
        std::string joined;
        for (auto* child : root.Children()) {
            joined += child->Name();
        }
        return joined;
    };
    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    c.SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index is the place the child has after the move: a leaves "abc" and is put at 1 among b
    // and c, giving "bac".
    a.SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    // An index past the end is cut to the last place, here 2.
    a.SetSiblingIndex(99);
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesAndBack)
{
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& shown = GameObject::Create("shown");
    shown.AddComponent<scenetest::Recorder>(Log);
    // Drops the hooks logged while the component was being added, so only those caused by the new
    // parents are compared below.
    TakeLog();

    shown.SetParent(&hidden);
    EXPECT_FALSE(shown.ActiveInHierarchy());
    shown.SetParent(nullptr);
    EXPECT_TRUE(shown.ActiveInHierarchy());
    // The object's own active flag never changes; the inactive parent alone causes one OnDisable,
    // and leaving it one OnEnable.
    EXPECT_EQ(TakeLog(), (scenetest::HookLog{"shown.OnDisable", "shown.OnEnable"}));
}

TEST_F(HierarchyTest, ATransformTypeReplacesTheTransformKeepingLocalValues)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& object = GameObject::Create("object");
    object.GetTransform().SetLocalPosition({1, 2, 3});
    // A handle notices when its target dies, where a plain reference to the old transform would
    // dangle.
    Handle<Transform> old(&object.GetTransform());

    // An object has a single transform, so adding another type destroys the old one and takes over
    // its local values.
    auto& wide = object.AddComponent<WideTransform>();
    EXPECT_EQ(&object.GetTransform(), &wide);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(wide.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(object.GetComponent<WideTransform>(), &wide);

    object.SetParent(&parent);
    // Exactly one call: replacing the transform must not count as a change of parent, and
    // SetParent must report just once.
    EXPECT_EQ(wide.ParentChanges, 1);
}

TEST_F(HierarchyTest, AWorldPositionReadOnceFollowsEveryLaterChangeAbove)
{
    struct Case {
        const char* Name;
        std::function<void(GameObject& root, GameObject& middle, GameObject& other)> Change;
        Vector3 Expected;
    };
    // root at (10, 0) > middle at (1, 0) > leaf at (1, 0); other at (0, 5) scaled 2.
    const std::vector<Case> cases = {
        {"root moved", [](GameObject& root, GameObject&, GameObject&) { root.GetTransform().SetLocalPosition({20, 0, 0}); },
            {22, 0, 0}},
        {"root placed in the world", [](GameObject& root, GameObject&, GameObject&) { root.GetTransform().SetPosition({0, 1, 0}); },
            {2, 1, 0}},
        {"root turned", [](GameObject& root, GameObject&, GameObject&) { root.GetTransform().SetLocalRotation(90); },
            {10, 2, 0}},
        {"middle turned in the world", [](GameObject&, GameObject& middle, GameObject&) { middle.GetTransform().SetRotation(90); },
            {11, 1, 0}},
        {"middle scaled", [](GameObject&, GameObject& middle, GameObject&) { middle.GetTransform().SetLocalScale({3, 3, 1}); },
            {14, 0, 0}},
        {"middle moved under another parent", [](GameObject&, GameObject& middle, GameObject& other) { middle.SetParent(&other, false); },
            {4, 5, 0}},
        {"root given a transform type of its own, then moved", [](GameObject& root, GameObject&, GameObject&) {
             root.AddComponent<WideTransform>();
             // The transform has to be fetched again here, because the one before it is gone after
             // the replacement.
             root.GetTransform().SetLocalPosition({20, 0, 0});
         }, {22, 0, 0}},
    };
    for (const Case& test : cases) {
        StartOver();
        GameObject& root = GameObject::Create("root");
        root.GetTransform().SetLocalPosition({10, 0, 0});
        GameObject& middle = GameObject::Create("middle", &root);
        middle.GetTransform().SetLocalPosition({1, 0, 0});
        GameObject& leaf = GameObject::Create("leaf", &middle);
        leaf.GetTransform().SetLocalPosition({1, 0, 0});
        GameObject& other = GameObject::Create("other");
        other.GetTransform().SetLocalPosition({0, 5, 0});
        other.GetTransform().SetLocalScale({2, 2, 1});
        // Reading the positions before the change matters: a world value remembered from this read
        // would be out of date afterwards and would show up in the check below.
        ExpectNear(leaf.GetTransform().Position(), {12, 0, 0});
        ExpectNear(middle.GetTransform().Position(), {11, 0, 0});
        const std::uint64_t stamp = leaf.GetTransform().WorldStamp();

        test.Change(root, middle, other);
        SCOPED_TRACE(test.Name);
        ExpectNear(leaf.GetTransform().Position(), test.Expected);
        // The stamp has to differ as well, since it is what tells a caller that a world value read
        // earlier no longer holds.
        EXPECT_NE(leaf.GetTransform().WorldStamp(), stamp);
    }
}

TEST_F(HierarchyTest, TheWorldStampHoldsWhileNothingAboveChanges)
{
    GameObject& root = GameObject::Create("root");
    GameObject& leaf = GameObject::Create("leaf", &root);
    GameObject& sibling = GameObject::Create("sibling", &root);
    const std::uint64_t stamp = leaf.GetTransform().WorldStamp();

    // A moved sibling, a new child below and a new place among the siblings leave the leaf's own
    // world values alone, so the stamp must hold through all three.
    sibling.GetTransform().SetLocalPosition({3, 0, 0});
    GameObject::Create("child", &leaf).GetTransform().SetLocalPosition({1, 1, 0});
    leaf.SetAsLastSibling();
    EXPECT_EQ(leaf.GetTransform().WorldStamp(), stamp);

    // The leaf sits at root's origin, so its world position stays the same, but its world scale
    // changes and that is enough for a new stamp.
    root.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_NE(leaf.GetTransform().WorldStamp(), stamp);
}

} // namespace
