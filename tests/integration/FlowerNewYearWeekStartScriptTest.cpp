// The New Year flower event on the sample farm against the development
// server, its second week begun while the player was away: the first opening
// of its window after loading tells of the new week once, and the week's page
// names its prize; a second opening goes straight to the week. The farm's shed
// gives three skin slots, which the help frame's seventh page names.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Offers/FlowerWeek/FW6FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6Page.h"

#include "engine/render/EngineHost.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FlowerNewYearWeekStartScriptTest : public ScreenScriptFixture {
protected:
    FlowerNewYearWeekStartScriptTest() : ScreenScriptFixture("flower-new-year-week-start", "flower-new-year-week-start") {}

    static std::string OpenWindow() { return hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\n"; }
    static std::string TellTheWeek() { return "wait 1\ntap-ui bubble/btnContinue\nwait 1\ntap-ui bubble/btnContinue\nwait 1\ntap-ui bubble/btnContinue\nwait 1\n"; }
};

TEST_F(FlowerNewYearWeekStartScriptTest, TheFirstOpeningTellsOfTheBegunWeekOnceAndItsPageNamesThePrize)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + OpenWindow()));
    ASSERT_NE(Open<OfferWindowFW6>(), nullptr) << "the icon opens the event's window";
    ASSERT_EQ(PhraseText(), Game::Localize("ny2_dialog_start_2_1")) << "the week that began is told of";

    const auto* page = Open<OfferWindowFW6>()->GetGameObject().GetComponentInChildren<OfferWindowFW6Page>(false);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->rewardName);
    EXPECT_EQ(page->rewardName->GetText(), Game::Localize("offer_fw_ny_week_Money2_title"));

    ASSERT_TRUE(Play(*screen.Host, view, TellTheWeek()));
    EXPECT_EQ(Open<DialogueWindow>(), nullptr) << "the week's three phrases are told";

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui btnClose\nwait 1\n" + OpenWindow()));
    ASSERT_NE(Open<OfferWindowFW6>(), nullptr);
    EXPECT_EQ(Open<DialogueWindow>(), nullptr) << "told once, not on every opening";
}

TEST_F(FlowerNewYearWeekStartScriptTest, OnlyTheHelpFramesSeventhPageNamesTheShedsSkinSlots)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + OpenWindow() + TellTheWeek() + "tap-ui helpButton\nwait 1\n"));
    const FW6FrameTutor* frame = Open<FW6FrameTutor>();
    ASSERT_NE(frame, nullptr) << "the help button opens the event's help frame";
    ASSERT_TRUE(frame->UIText);
    std::string pages;
    for (int page = 1; page <= 6; ++page) {
        pages += "tap-ui nextPageButton\nwait 0.3\n";
    }
    ASSERT_TRUE(Play(*screen.Host, view, pages));
    EXPECT_EQ(frame->UIText->GetText(), "+3");
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui prevPageButton\nwait 0.3\n"));
    EXPECT_EQ(frame->UIText->GetText(), "") << "cleared on the other pages";
}

} // namespace
