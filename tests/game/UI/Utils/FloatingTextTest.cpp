// The HUD's floating text as the game's callers make it: the HUD content takes
// its template from the resource, and a text floated over a button shows its
// words over everything, rises, fades and goes, and lets the player's taps
// through to the button beneath it.

#include "game/UI/WidgetFixture.h"

#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Utils/FloatingText.h"
#include "Utils/Utils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace {

class FloatingTextTest : public WidgetFixture {
protected:
    FloatingTextTest()
    {
        engine::GameObject& hudObject = engine::GameObject::Create("HUD", Canvas);
        engine::RectTransform::Ensure(hudObject);
        Hud = &hudObject.AddComponent<HUD>();
        Content = &engine::GameObject::Create("Content", &hudObject).AddComponent<HudContent>();
        Content->Bind();
        Hud->Content = Content;
        Hud->hudTopLayer = &engine::GameObject::Create("hudTopLayer", &hudObject);
        engine::RectTransform::Ensure(*Hud->hudTopLayer);
        Game::HUD = Hud;
        Button = &uitest::MakeButton("btn", *Canvas, {400, 200}, {240, 80});
        Button->OnClick().Subscribe([this](const engine::Unit&) { ++Clicks; });
    }

    HUD* Hud = nullptr;
    HudContent* Content = nullptr;
    engine::Button* Button = nullptr;
    int Clicks = 0;
};

TEST_F(FloatingTextTest, AFloatedTextShowsOverEverythingRisesFadesAndGoes)
{
    ASSERT_TRUE(Content->floatingText) << "the HUD content takes the template from its resource";
    FloatingText* floating = Utils::ShowFloatingText(Button->GetTransform(), std::string("No video right now"));
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->Text(), "No video right now");
    EXPECT_EQ(&floating->GetGameObject().GetTransform().Parent()->GetGameObject(), &Button->GetGameObject());
    ASSERT_TRUE(floating->subCanvas);
    EXPECT_TRUE(floating->subCanvas->OverrideSorting()) << "drawn over the window it was floated in";
    EXPECT_GT(floating->subCanvas->SortingOrder(), Canvas->GetComponent<engine::Canvas>()->SortingOrder());

    engine::Handle<engine::GameObject> alive(&floating->GetGameObject());
    const float startY = floating->GetTransform().LocalPosition().y;
    Seconds(1);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(floating->GetTransform().LocalPosition().y, startY + FloatingText::RISE / 2, FloatingText::RISE / 4);
    ASSERT_TRUE(floating->canvasGroup) << "the words fade with their back";
    EXPECT_LT(floating->canvasGroup->Alpha(), 0.9f);
    EXPECT_GT(floating->canvasGroup->Alpha(), 0.1f);
    Seconds(1.2f);
    EXPECT_FALSE(alive) << "gone once it has risen and faded";
}

TEST_F(FloatingTextTest, ATapOnTheButtonUnderAFloatedTextReachesTheButton)
{
    // On the HUD's top layer, right over the button rather than inside it.
    ASSERT_NE(Utils::ShowFloatingFromPosText(Button->GetTransform(), std::nullopt, {}), nullptr);
    Frame();
    Tap(Button->GetGameObject());
    Frame();
    EXPECT_EQ(Clicks, 1) << "a second tap to continue must reach the button";
}

} // namespace
