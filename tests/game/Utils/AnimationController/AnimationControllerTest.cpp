#include "Utils/AnimationController/AnimationController.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Tilemap.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

class AnimationControllerTest : public animtest::AnimationTest {
protected:
    AnimationControllerTest()
    {
        Fence = &GameObject::Create("fence");
        Sprite = &Fence->AddComponent<engine::SpriteRenderer>();
        Sprite->SetColor({0.5f, 0.5f, 0.5f, 0.3f});
        Tiles = &GameObject::Create("tiles", Fence).AddComponent<engine::Tilemap>();
        Particles = &GameObject::Create("sparks", Fence).AddComponent<engine::ParticleSystem>();
        Controller = &Fence->AddComponent<AnimationController>();
    }

    GameObject* Fence = nullptr;
    engine::SpriteRenderer* Sprite = nullptr;
    engine::Tilemap* Tiles = nullptr;
    engine::ParticleSystem* Particles = nullptr;
    AnimationController* Controller = nullptr;
};

TEST_F(AnimationControllerTest, AlphaOfOneOnAFreshControllerChangesNothing)
{
    Particles->Play();
    Controller->SetAlpha(1);
    EXPECT_EQ(Sprite->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 0.3f}));
    EXPECT_TRUE(Particles->IsPlaying());
}

TEST_F(AnimationControllerTest, AlphaIsAppliedAgainOnceAnotherValueWasSet)
{
    Controller->SetAlpha(0.5f);
    EXPECT_EQ(Sprite->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(Tiles->GetColor().a, 0.5f);
    Sprite->SetColor({0.5f, 0.5f, 0.5f, 0.9f});
    Controller->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(Sprite->GetColor().a, 0.5f);
    Controller->SetAlpha(1);
    EXPECT_FLOAT_EQ(Sprite->GetColor().a, 1);
    EXPECT_FLOAT_EQ(Controller->Alpha(), 1);
}

TEST_F(AnimationControllerTest, ParticleEffectsPlayOnlyAtFullOpacity)
{
    Particles->Play();
    Controller->SetAlpha(0.999f);
    EXPECT_FALSE(Particles->IsPlaying());
    Controller->SetAlpha(1);
    EXPECT_TRUE(Particles->IsPlaying());
}

TEST_F(AnimationControllerTest, AlphaSkipsInactiveChildren)
{
    auto& hidden = GameObject::Create("hidden", Fence);
    auto& hiddenSprite = hidden.AddComponent<engine::SpriteRenderer>();
    hidden.SetActive(false);
    Controller->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(hiddenSprite.GetColor().a, 1);
}

TEST_F(AnimationControllerTest, ColourTintsEverythingBelowIncludingInactiveParts)
{
    auto& hidden = GameObject::Create("hidden", Fence);
    auto& hiddenSprite = hidden.AddComponent<engine::SpriteRenderer>();
    auto& skeleton = hidden.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(animtest::MillData());
    skeleton.SetEnabled(false);
    hidden.SetActive(false);

    engine::Color red{1, 0, 0, 1};
    Controller->SetColor(red);
    EXPECT_EQ(Sprite->GetColor(), red);
    EXPECT_EQ(Tiles->GetColor(), red);
    EXPECT_EQ(hiddenSprite.GetColor(), red);
    EXPECT_EQ(skeleton.GetSkeleton()->GetColor(), red);
    EXPECT_FALSE(skeleton.Enabled());
    EXPECT_FLOAT_EQ(Controller->Alpha(), 1);
}

TEST_F(AnimationControllerTest, BonesAreDescendantsFoundByNameNearestFirst)
{
    auto& deep = GameObject::Create("branch", &GameObject::Create("trunk", Fence));
    deep.GetTransform().SetLocalPosition({1, 2, 0});
    auto& near = GameObject::Create("branch", Fence);
    near.GetTransform().SetLocalPosition({7, 8, 0});
    EXPECT_TRUE(Controller->HasBone("branch"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("branch"), (engine::Vector2{7, 8}));
    EXPECT_FALSE(Controller->HasBone("root"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("root"), (engine::Vector2{}));
}

TEST_F(AnimationControllerTest, PlaysAndWaitsResolveAtOnce)
{
    EXPECT_TRUE(Controller->Play("anything").IsResolved());
    EXPECT_TRUE(Controller->PlaySequence({"a", "b"}, true).IsResolved());
    EXPECT_TRUE(Controller->OnCompleteCurrentAnimation().IsResolved());
    EXPECT_FALSE(Controller->HasAnimation("anything"));
    EXPECT_TRUE(Controller->GetAnimations().empty());
    EXPECT_FALSE(Controller->HasSkin("default"));
}

} // namespace
