#include "Utils/AnimationController/AnimHelper.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;

namespace {

class AnimHelperTest : public animtest::AnimationTest {
protected:
    static engine::Image& NewImage(const char* name, float alpha)
    {
        auto& object = GameObject::Create(name);
        engine::RectTransform::Ensure(object);
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor({0.2f, 0.4f, 0.6f, alpha});
        return image;
    }

    static GameObject& NewPanel(const char* name)
    {
        auto& object = GameObject::Create(name);
        engine::RectTransform::Ensure(object);
        return object;
    }
};

TEST_F(AnimHelperTest, HidingImagesScalesEachFromItsOwnOpacity)
{
    auto& half = NewImage("half", 0.5f);
    auto& full = NewImage("full", 1);
    auto hidden = AnimHelper::HideAlphaArray(std::vector<engine::Image*>{&half, &full}, 1);
    Frame();
    Advance(0.5f);
    EXPECT_NEAR(half.GetColor().a, 0.25f, 0.03f);
    EXPECT_NEAR(full.GetColor().a, 0.5f, 0.06f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(half.GetColor().a, 0);
    EXPECT_FLOAT_EQ(full.GetColor().a, 0);
    EXPECT_FLOAT_EQ(half.GetColor().b, 0.6f);
    EXPECT_TRUE(hidden.IsResolved());
}

TEST_F(AnimHelperTest, ShowingImagesBringsThemAllFromTransparentToOpaque)
{
    auto& image = NewImage("image", 0.7f);
    auto shown = AnimHelper::ShowAlphaArray(std::vector<engine::Image*>{&image});
    EXPECT_TRUE(shown.IsPending());
    Frame();
    EXPECT_LT(image.GetColor().a, 0.2f);
    Advance(0.4f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.2f);
    EXPECT_TRUE(shown.IsResolved());
}

TEST_F(AnimHelperTest, AnImageDestroyedDuringTheFadeIsSkipped)
{
    auto& gone = NewImage("gone", 1);
    auto& kept = NewImage("kept", 1);
    auto hidden = AnimHelper::HideAlphaArray(std::vector<engine::Image*>{&gone, &kept});
    Frame();
    engine::Object::DestroyImmediate(&gone.GetGameObject());
    Advance(0.4f);
    EXPECT_FLOAT_EQ(kept.GetColor().a, 0);
    EXPECT_TRUE(hidden.IsResolved());
}

TEST_F(AnimHelperTest, ObjectsFadeThroughTheirCanvasGroups)
{
    auto& panel = NewPanel("panel");
    auto& plain = GameObject::Create("plain");
    auto shown = AnimHelper::ShowAlphaArray(std::vector<GameObject*>{&panel, &plain});
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(plain.GetComponent<engine::CanvasGroup>(), nullptr);
    group->SetAlpha(0.2f);
    Advance(0.45f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(shown.IsResolved());
}

TEST_F(AnimHelperTest, HiddenObjectsStayActiveUnlessAskedToBeDisabled)
{
    auto& kept = NewPanel("kept");
    auto hidden = AnimHelper::HideAlphaArray(std::vector<GameObject*>{&kept});
    Advance(0.45f);
    EXPECT_FLOAT_EQ(kept.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(kept.ActiveSelf());
    EXPECT_TRUE(hidden.IsResolved());

    auto& dropped = NewPanel("dropped");
    auto disabled = AnimHelper::HideAlphaArray(std::vector<GameObject*>{&dropped}, 0.3f, true);
    Advance(0.45f);
    EXPECT_FALSE(dropped.ActiveSelf());
    EXPECT_TRUE(disabled.IsResolved());
}

} // namespace
