// The HUD buttons' hover hints: a header-only hint that opens over a button after
// its delay, beside the pointer on the side the button asks for, and the side and
// header each button of the content gets.

#include "game/UI/HUD/HudFixture.h"
#include "game/UI/Hints/HintFixture.h"

#include "UI/Hints/HintDisplayMouseEnter.h"

#include <gtest/gtest.h>

namespace {

// Two fixtures check the hints from both ends. The first sets a hint on a bare element, moves the
// pointer onto it and reads the hint the builder then holds, so SetHint, the pointer event and the
// placing of the hint run together. The second runs HudInit on a HUD and reads the settings left
// on the HintDisplayMouseEnter of its buttons, without opening a hint. In the first, the checks
// depend on the frames and seconds let pass before them.
class HudHintTest : public HintFixture {
protected:
    HUD& Hud() { return *Game::HUD; }
    engine::Vector2 Centre(engine::GameObject& element)
    {
        return engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    }
    // The pointer gets its new position before the move event is sent with the same point, so code
    // that asks the pointer and code that handles the event agree.
    void Hover(engine::Vector2 point)
    {
        Pointer.At(point);
        Events().PointerMove(point);
    }
    // Adding (400, 300) brings the hint's local position into the coordinates that Centre returns,
    // so the two can be compared directly.
    static engine::Vector2 Anchor(HintBase& hint) { return hint.Rect()->LocalPosition().XY() + engine::Vector2{400, 300}; }
};

TEST_F(HudHintTest, AButtonsHintOpensAfterItsDelayBesideThePointer)
{
    engine::GameObject& shop = Element("shopButton", {200, 300});
    Hud().SetHint(&shop, "hint_btn_shop", "", true);
    Hover(Centre(shop));
    Frames(2);
    // The hint exists and has its place two frames after the hover, while its alpha is still 0;
    // the delay holds back its appearance, not its creation.
    engine::Handle<HintBase> shown = Builder->CurrentHint();
    ASSERT_TRUE(shown);
    auto* hint = dynamic_cast<HeaderTextHint*>(shown.Get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->header->GetText(), Game::Localize("hint_btn_shop"));
    EXPECT_FALSE(hint->description->GetGameObject().ActiveSelf()) << "the hint is header-only";
    ASSERT_TRUE(hint->Data());
    EXPECT_EQ(hint->Data()->HintWindowMaxWidth, HUD::HINT_WIDTH);
    EXPECT_NEAR(Anchor(*hint).x, Centre(shop).x + HUD::HINT_OFFSET_X, 0.5f);
    EXPECT_NEAR(Anchor(*hint).y, Centre(shop).y + HUD::HINT_OFFSET_Y, 0.5f);

    Seconds(0.35f);
    EXPECT_FLOAT_EQ(Alpha(*hint), 0.0f) << "still within the delay";
    // About 1.35 s after the hover the hint must be fully opaque, so the delay and any fade have
    // to fit in that time.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(*hint), 1.0f);

    Hover({700, 550});
    EXPECT_TRUE(shown->IsClosing) << "leaving the button closes it";
}

TEST_F(HudHintTest, AHintOnTheRightSideStandsLeftOfThePointer)
{
    engine::GameObject& car = Element("btnCar", {600, 300});
    Hud().SetHint(&car, "orders_board_title", "", false);
    Hover(Centre(car));
    Frames(2);
    HintBase* hint = Builder->CurrentHint();
    ASSERT_NE(hint, nullptr);
    // The horizontal offset is subtracted here, where the shop button's hint, set with true, had
    // it added.
    EXPECT_NEAR(Anchor(*hint).x, Centre(car).x - HUD::HINT_OFFSET_X, 0.5f);
}

class HudButtonHintsTest : public test::HudFixture {};

TEST_F(HudButtonHintsTest, EachButtonGetsItsHeaderOnItsSide)
{
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content);
    struct Case {
        // A pointer to member, so that one table can name the buttons and the loop can read each
        // from the live content.
        engine::Handle<engine::GameObject> HudContent::*button;
        bool isLeft;
    };
    const Case cases[] = {{&HudContent::shopButton, true}, {&HudContent::btnBuffs, true},
        {&HudContent::homeButton, true}, {&HudContent::btnPlane, true}, {&HudContent::friendsButton, true},
        {&HudContent::btnBackpack, true}, {&HudContent::btnCar, false}, {&HudContent::btnTree, false},
        {&HudContent::chatButton, false}, {&HudContent::btnMobileCode, false}, {&HudContent::btnRacing, false},
        {&HudContent::btnRating, false}, {&HudContent::btnNews, false}, {&HudContent::btnMap, false},
        {&HudContent::btnAirship, false}, {&HudContent::btnSettings, false}, {&HudContent::farmerPassButton, false},
        {&HudContent::btnDynamite, false}, {&HudContent::btnTrain, false}};
    for (const Case& c : cases) {
        engine::GameObject* button = ((*Hud->Content).*c.button).Get();
        ASSERT_NE(button, nullptr);
        const auto* display = button->GetComponent<HintDisplayMouseEnter>();
        ASSERT_NE(display, nullptr) << button->Name();
        // Only the sign of the offset differs between the sides: the first six cases expect it
        // positive, the other thirteen negative.
        EXPECT_FLOAT_EQ(display->StaticOffset.x, c.isLeft ? HUD::HINT_OFFSET_X : -HUD::HINT_OFFSET_X) << button->Name();
        EXPECT_EQ(display->displayPosition, DisplayPosition::Mouse) << button->Name();
        EXPECT_EQ(display->HintFixPosition, FixPosition::WidthAndHeight) << button->Name();
    }
    EXPECT_EQ(Hud->Content->btnHelicopter->GetComponent<HintDisplayMouseEnter>(), nullptr) << "the helicopter has none";
}

} // namespace
