// A bone follower rides on its skeleton's bone as the skeleton moves, finds
// the skeleton in its parents when none is given, and stays put without one.

#include "SceneTestSupport.h"

#include "engine/scene/BoneFollower.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Transform.h"

using engine::BoneFollower;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::Vector3;

namespace {

// Bone offsets add up along the parents: "text" sits at (0 + 5 + 5, 0 + 0 + 20) = (10, 20) from
// the skeleton's object.
constexpr const char* BoostDescription = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 5}, {"name": "text", "parent": "body", "x": 5, "y": 20}],
  "animations": [{"name": "cur", "duration": 1}]
})";

class BoneFollowerTest : public scenetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Boost = &GameObject::Create("boost").AddComponent<SkeletonAnimation>();
        Boost->SetSkeletonData(engine::SkeletonData::Parse(BoostDescription, "boost"));
        Boost->GetTransform().SetPosition({100, 50, 0});
    }

    // Points into the scene, which owns the component; it must not be used once its object has
    // been destroyed.
    SkeletonAnimation* Boost = nullptr;
};

TEST_F(BoneFollowerTest, RidesOnTheBoneAsTheSkeletonMoves)
{
    GameObject& label = GameObject::Create("label");
    label.AddComponent<BoneFollower>().SetBone(Boost, "text");
    // The bone's (10, 20) on top of the skeleton's (100, 50). No frame has run yet, so SetBone
    // itself has to place the label.
    EXPECT_EQ(label.GetTransform().Position(), (Vector3{110, 70, 0}));

    Boost->GetTransform().SetPosition({0, 0, 0});
    RunFrame();
    EXPECT_EQ(label.GetTransform().Position(), (Vector3{10, 20, 0}));

    engine::Object::Destroy(&Boost->GetGameObject());
    RunFrame();
    EXPECT_EQ(label.GetTransform().Position(), (Vector3{10, 20, 0})) << "a gone skeleton leaves the label where it was";
}

TEST_F(BoneFollowerTest, FindsTheSkeletonInItsParentsAndIgnoresAnUnknownBone)
{
    GameObject& label = GameObject::Create("label", &Boost->GetGameObject());
    auto& follower = label.AddComponent<BoneFollower>();
    // With no skeleton given, the label's parent supplies it, which is why the label was created
    // under Boost's object.
    follower.SetBone(nullptr, "text");
    EXPECT_EQ(label.GetTransform().Position(), (Vector3{110, 70, 0}));

    // Moved off the bone first: a follower that still held on to "text" would pull the label back
    // to (110, 70) in the next frame.
    label.GetTransform().SetPosition({1, 2, 0});
    follower.SetBone(Boost, "missing");
    RunFrame();
    EXPECT_EQ(label.GetTransform().Position(), (Vector3{1, 2, 0}));
}

} // namespace
