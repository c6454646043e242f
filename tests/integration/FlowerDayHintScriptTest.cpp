// The flower event's day panel against the development server: the second day
// of the mill task scenario asks for chicken feed, whose description opens on
// the panel's search mark; back on the first day, whose egg task names no
// item, the same mark opens nothing instead of the chicken feed's bubble.

#include "integration/HudOfferIcons.h"
#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"

#include "engine/render/EngineHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FlowerDayHintScriptTest : public ScreenScriptFixture {
protected:
    FlowerDayHintScriptTest() : ScreenScriptFixture("flower-day-hint", "rewards-flower-mill-task") {}

    static bool ItemBubbleShown()
    {
        HintBuilder* builder = HintBuilder::Current();
        return builder != nullptr && dynamic_cast<ItemDescriptionHintBubble*>(builder->CurrentHint()) != nullptr;
    }
};

TEST_F(FlowerDayHintScriptTest, TheSearchMarkDescribesOnlyTheShownDaysItem)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait 2\ntap-ui Pot0\nwait 1\ntap-ui BtnGet\nwait 2\ntap-ui getRwdBtn\nwait 2\n"));
    ASSERT_NE(Open<OfferFlowersWindow>(), nullptr);
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui Search\nwait 1\n"));
    EXPECT_TRUE(ItemBubbleShown()) << "the chicken feed of the second day is described";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui Pot0\nwait 1\ntap-ui Search\nwait 1\n"));
    EXPECT_FALSE(ItemBubbleShown()) << "the first day's egg task names no item";
}

} // namespace
