#include "Utils/AnimationController/FieldAnimationController.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

class FieldAnimationControllerTest : public animtest::AnimationTest {
protected:
    FieldAnimationControllerTest()
    {
        Field = &GameObject::Create("field");
        Controller = &Field->AddComponent<FieldAnimationController>();
        Controller->stage1 = &Picture("stage1");
        Controller->stage2 = &Picture("stage2");
        Controller->stage3 = &Picture("stage3");
        Controller->ready = &Picture("ready");
        Controller->harvest = &Picture("harvest");
    }

    SpriteRenderer& Picture(const std::string& name) { return GameObject::Create(name, Field).AddComponent<SpriteRenderer>(); }

    // The pictures shown, in their order under the field.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const SpriteRenderer* picture : {Controller->stage1.Get(), Controller->stage2.Get(), Controller->stage3.Get(),
                 Controller->ready.Get(), Controller->harvest.Get()}) {
            if (picture->GetGameObject().ActiveSelf()) {
                shown.push_back(picture->Name());
            }
        }
        return shown;
    }

    static float Opacity(const engine::Handle<SpriteRenderer>& picture) { return picture->GetColor().a; }

    GameObject* Field = nullptr;
    FieldAnimationController* Controller = nullptr;
};

using Pictures = std::vector<std::string>;

TEST_F(FieldAnimationControllerTest, AFieldShownForTheFirstTimeJumpsToItsStage)
{
    struct Case {
        float Progress;
        const char* Picture;
    };
    for (Case c : {Case{0, "stage1"}, Case{33, "stage1"}, Case{34, "stage2"}, Case{66, "stage2"}, Case{67, "stage3"},
             Case{80, "stage3"}, Case{99, "stage3"}, Case{100, "ready"}, Case{250, "ready"}}) {
        auto& field = GameObject::Create("other");
        auto& controller = field.AddComponent<FieldAnimationController>();
        controller.stage1 = &GameObject::Create("stage1", &field).AddComponent<SpriteRenderer>();
        controller.stage2 = &GameObject::Create("stage2", &field).AddComponent<SpriteRenderer>();
        controller.stage3 = &GameObject::Create("stage3", &field).AddComponent<SpriteRenderer>();
        controller.ready = &GameObject::Create("ready", &field).AddComponent<SpriteRenderer>();
        controller.harvest = &GameObject::Create("harvest", &field).AddComponent<SpriteRenderer>();

        controller.SetProgress(c.Progress);
        Pictures shown;
        for (GameObject* child : field.Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        EXPECT_EQ(shown, Pictures{c.Picture}) << "progress " << c.Progress;
        engine::Object::DestroyImmediate(&field);
    }
}

TEST_F(FieldAnimationControllerTest, GrowthStepsThroughEveryStageWithCrossFades)
{
    Controller->SetProgress(10);
    Controller->SetProgress(100);
    EXPECT_EQ(Shown(), (Pictures{"stage1", "stage2"}));
    EXPECT_FLOAT_EQ(Opacity(Controller->stage1), 1);
    EXPECT_FLOAT_EQ(Opacity(Controller->stage2), 0);

    Advance(0.2f);
    EXPECT_EQ(Shown(), (Pictures{"stage1", "stage2"}));
    Advance(0.15f);
    EXPECT_EQ(Shown(), (Pictures{"stage2", "stage3"}));
    Advance(0.25f);
    EXPECT_EQ(Shown(), (Pictures{"stage3", "ready"}));
    Advance(0.3f);
    EXPECT_EQ(Shown(), (Pictures{"ready"}));
    EXPECT_FLOAT_EQ(Opacity(Controller->ready), 1);
    EXPECT_FLOAT_EQ(Opacity(Controller->stage3), 0);
}

TEST_F(FieldAnimationControllerTest, StagesNeverGoBack)
{
    Controller->SetProgress(80);
    Controller->SetProgress(20);
    Advance(0.5f);
    EXPECT_EQ(Shown(), (Pictures{"stage3"}));
}

TEST_F(FieldAnimationControllerTest, SowingShowsTheFirstStageFadingInAndPlaysTheEffectOnce)
{
    engine::Template seeds("Effects/Seeds", [](GameObject& root) { root.AddComponent<engine::ParticleSystem>().SetDuration(0.5f); });
    Controller->sowingEffect = seeds;
    Controller->SetProgress(100);

    Controller->PlayStart();
    EXPECT_EQ(Shown(), (Pictures{"stage1"}));
    EXPECT_FLOAT_EQ(Opacity(Controller->stage1), 0);
    EXPECT_NE(Field->Find("Seeds"), nullptr);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(Opacity(Controller->stage1), 1);
    EXPECT_NE(Field->Find("Seeds"), nullptr);
    Advance(0.3f);
    EXPECT_EQ(Field->Find("Seeds"), nullptr);
}

TEST_F(FieldAnimationControllerTest, SowingKeepsTheTargetSoOnlyNewProgressMovesOn)
{
    Controller->SetProgress(100);
    Controller->PlayStart();
    Controller->SetProgress(10);
    Advance(0.5f);
    EXPECT_EQ(Shown(), (Pictures{"stage1"}));
    Controller->SetProgress(50);
    EXPECT_EQ(Shown(), (Pictures{"stage1", "stage2"}));
}

TEST_F(FieldAnimationControllerTest, HarvestShowsTheCropGoingAndResolvesAfterItsFade)
{
    Controller->SetProgress(100);
    auto collected = Controller->PlayCollect();
    EXPECT_EQ(Shown(), (Pictures{"ready", "harvest"}));
    Advance(0.4f);
    EXPECT_FLOAT_EQ(Opacity(Controller->ready), 0);
    EXPECT_FLOAT_EQ(Opacity(Controller->harvest), 1);
    Advance(1.25f);
    EXPECT_TRUE(collected.IsPending());
    Advance(0.2f);
    EXPECT_TRUE(collected.IsResolved());
    EXPECT_FLOAT_EQ(Opacity(Controller->harvest), 0);
}

TEST_F(FieldAnimationControllerTest, ANewHarvestResolvesTheOldOneAndTheOldSequenceEndsTheNewOne)
{
    Controller->SetProgress(100);
    auto first = Controller->PlayCollect();
    Advance(1);
    auto second = Controller->PlayCollect();
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    Advance(0.6f);
    EXPECT_TRUE(second.IsPending());
    Advance(0.3f);
    EXPECT_TRUE(second.IsResolved());
}

TEST_F(FieldAnimationControllerTest, HarvestStopsAGrowthStepUnderWay)
{
    Controller->SetProgress(10);
    Controller->SetProgress(100);
    Controller->PlayCollect();
    Advance(1);
    EXPECT_EQ(Shown(), (Pictures{"ready", "harvest"}));
}

TEST_F(FieldAnimationControllerTest, DestroyingTheFieldResolvesItsHarvest)
{
    auto collected = Controller->PlayCollect();
    engine::Object::DestroyImmediate(Field);
    EXPECT_TRUE(collected.IsResolved());
    Advance(2);
}

} // namespace
