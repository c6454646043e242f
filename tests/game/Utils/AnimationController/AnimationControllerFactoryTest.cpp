#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "Utils/AnimationController/AnimationController.h"
#include "Utils/AnimationController/AnimatorAnimationController.h"
#include "Utils/AnimationController/SpineSkeletonAnimationController.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonGraphic.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

class AnimationControllerFactoryTest : public animtest::AnimationTest {
protected:
    static engine::SkeletonAnimation& AddSkeleton(GameObject& object)
    {
        auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(animtest::MillData());
        return skeleton;
    }
};

TEST_F(AnimationControllerFactoryTest, PicksTheControllerByWhatTheObjectCarries)
{
    auto& gate = GameObject::Create("gate");
    auto& machine = AddGate(gate);
    AddSkeleton(gate);
    auto* byMachine = dynamic_cast<AnimatorAnimationController*>(&AnimationControllerFactory::CreateAnimationController(gate));
    ASSERT_NE(byMachine, nullptr);
    EXPECT_TRUE(byMachine->HasAnimation("open"));
    EXPECT_TRUE(machine.KeepStateOnDisable());

    auto& mill = GameObject::Create("mill");
    auto& skeleton = AddSkeleton(mill);
    auto* bySkeleton = dynamic_cast<SpineSkeletonAnimationController*>(&AnimationControllerFactory::CreateAnimationController(mill));
    ASSERT_NE(bySkeleton, nullptr);
    EXPECT_EQ(bySkeleton->Animator(), &skeleton);

    auto& banner = GameObject::Create("banner");
    auto& graphic = banner.AddComponent<engine::SkeletonGraphic>();
    auto* byGraphic = dynamic_cast<SpineSkeletonGraphicAnimationController*>(&AnimationControllerFactory::CreateAnimationController(banner));
    ASSERT_NE(byGraphic, nullptr);
    EXPECT_EQ(byGraphic->Animator(), &graphic);

    auto& fence = GameObject::Create("fence");
    EXPECT_NE(dynamic_cast<AnimationController*>(&AnimationControllerFactory::CreateAnimationController(fence)), nullptr);
}

TEST_F(AnimationControllerFactoryTest, GivesTheControllerAlreadyThereUnlessForced)
{
    auto& mill = GameObject::Create("mill");
    AddSkeleton(mill);
    auto& first = AnimationControllerFactory::CreateAnimationController(mill);
    EXPECT_EQ(&AnimationControllerFactory::CreateAnimationController(mill), &first);

    auto& forced = AnimationControllerFactory::CreateAnimationController(mill, true);
    EXPECT_NE(&forced, &first);
    EXPECT_EQ(mill.GetComponents<AbstractAnimationController>().size(), 2u);
}

TEST_F(AnimationControllerFactoryTest, InspectsOnlyTheTargetItselfButAddsToTheObject)
{
    auto& holder = GameObject::Create("holder");
    auto& art = GameObject::Create("art", &holder);
    auto& other = GameObject::Create("other");
    auto& otherSkeleton = AddSkeleton(other);
    AddSkeleton(art);

    auto& controller = AnimationControllerFactory::CreateAnimationController(holder, false, &other);
    auto* skeletal = dynamic_cast<SpineSkeletonAnimationController*>(&controller);
    ASSERT_NE(skeletal, nullptr);
    EXPECT_EQ(&skeletal->GetGameObject(), &holder);
    EXPECT_EQ(skeletal->Animator(), &otherSkeleton);

    auto& plain = GameObject::Create("plain");
    AddSkeleton(GameObject::Create("child", &plain));
    EXPECT_NE(dynamic_cast<AnimationController*>(&AnimationControllerFactory::CreateAnimationController(plain)), nullptr);
}

TEST_F(AnimationControllerFactoryTest, ABindingMadeBeforeTheObjectWakesIsKept)
{
    auto& holder = GameObject::Create("holder");
    AddSkeleton(GameObject::Create("own", &holder));
    auto& other = GameObject::Create("other");
    auto& otherSkeleton = AddSkeleton(other);
    holder.SetActive(false);

    auto& controller = AnimationControllerFactory::CreateAnimationController(holder, false, &other);
    holder.SetActive(true);
    EXPECT_EQ(dynamic_cast<SpineSkeletonAnimationController&>(controller).Animator(), &otherSkeleton);
}

} // namespace
