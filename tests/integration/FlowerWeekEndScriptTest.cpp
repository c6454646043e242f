// The museum flower week at the end of its first week, against the development
// server, at the two screen sizes the client is played at: taking the last
// day's reward claims that day, brings the week's prize and the keeper's
// chapter lines, and leaves the window on the second week's countdown. While
// it counts down, a finished day of the first week still opens when its
// banner is tapped in its middle, and the countdown's Hurry button starts the
// week for its price on a second tap only; its first day, on no island, shows
// neither a go-to button nor where it is done. Screenshots are kept for a
// person to look at.

#include "integration/FlowerDayScriptFixture.h"
#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int EVENT = 1566;
constexpr int CRYSTALS = 2;
// The sample player's crystals.
constexpr int HELD_CRYSTALS = 25;

class FlowerWeekEndScriptTest : public FlowerDayScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    FlowerWeekEndScriptTest() : FlowerDayScriptFixture("flower-museum-week-end", "flower-museum-week-end") {}

    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* part) { return part != nullptr && Shown(&part->GetGameObject()); }

    // A tap in the middle of the element, where a player puts a finger.
    static std::string TapMiddleOf(const engine::GameObject& element)
    {
        const std::optional<engine::Rect> rect = GameInputScriptView::ScreenRect(element);
        if (!rect) {
            return "quit\n";
        }
        const engine::Vector2 middle = rect->Center();
        return "tap " + std::to_string(static_cast<int>(middle.x)) + " " + std::to_string(static_cast<int>(middle.y)) + "\n";
    }
};

TEST_P(FlowerWeekEndScriptTest, AWeeksLastDayBringsItsPrizeAndChapterThenTheNextWeeksCountdown)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\ncheck-window OfferWindowFW2\n"
            + "tap-ui TaskButton\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui getRwdBtn\nwait-ui OfferFlowersWeekRewardWindow\nwait 1\n"
              "check-window OfferFlowersWeekRewardWindow\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("actionrwrs").empty(); }));
    const auto claim = Sent("actionrwrs").front();
    EXPECT_EQ(claim.value("aid", 0), EVENT) << claim.dump();
    EXPECT_EQ(claim.value("week", 0), 1) << claim.dump();
    EXPECT_EQ(claim.value("task_num", 0), 4) << claim.dump();

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui BtnOk\nwait-ui DialogueWindow\nwait 1\n"));
    EXPECT_EQ(PhraseText(), "The first hall is ready!") << "the first chapter's lines follow the week's prize";
    ASSERT_TRUE(Play(*screen.Host, view, "check-window DialogueWindow\n"));
    const DialogueWindow* lines = Open<DialogueWindow>();
    ASSERT_NE(lines, nullptr);
    for (const engine::Text* name : {lines->leftPersNameTxt.Get(), lines->rightPersNameTxt.Get()}) {
        if (name != nullptr && name->GetGameObject().ActiveInHierarchy() && !name->GetText().empty()) {
            EXPECT_LE(name->PreferredWidth(), engine::RectTransform::Ensure(name->GetGameObject()).LocalRect().width)
                << "\"" << name->GetText() << "\" fits its name plate on one line";
        }
    }
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 2\nscreenshot " + GetParam().Shot("flower-week-countdown")
            + "\ncheck-window OfferWindowFW2\n"));

    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tabs.size(), 4u);
    ASSERT_TRUE(window->tabs[1].button);
    EXPECT_TRUE(window->tabs[1].button->IsOn()) << "the next week's tab is chosen";
    EXPECT_TRUE(Shown(window->CoolDownPanel.Get()));
    EXPECT_FALSE(Shown(window->TaskPanel.Get()));
    // The price's words keep clear of the crystal, however long the language makes them.
    ASSERT_TRUE(window->SpeedUpButton);
    engine::GameObject* label = WindowLayout::Node(window->SpeedUpButton->GetGameObject(), "text");
    engine::GameObject* crystal = WindowLayout::Node(window->SpeedUpButton->GetGameObject(), "icon");
    ASSERT_TRUE(label != nullptr && crystal != nullptr);
    const auto labelBox = GameInputScriptView::ScreenRect(*label);
    const auto crystalBox = GameInputScriptView::ScreenRect(*crystal);
    ASSERT_TRUE(labelBox && crystalBox);
    EXPECT_LE(labelBox->XMax(), crystalBox->x) << "the Hurry button's text box ends before its crystal";

    // A finished day of the first week, tapped in its banner's middle during the countdown.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui tab0/button\nwait 1\n"));
    ASSERT_TRUE(window->tabs[0].page);
    ASSERT_GE(window->tabs[0].page->TaskBanners.size(), 2u);
    ASSERT_TRUE(window->tabs[0].page->TaskBanners[1]);
    ASSERT_TRUE(Play(*screen.Host, view, TapMiddleOf(window->tabs[0].page->TaskBanners[1]->GetGameObject()) + "wait 1\n"));
    ASSERT_NE(window->selectedDay, nullptr) << "the banner answers the tap";
    ASSERT_NE(window->selectedDay->Week, nullptr);
    EXPECT_EQ(window->selectedDay->Week->Id, 1);
    EXPECT_EQ(window->selectedDay->Id, 2);
    EXPECT_TRUE(Shown(window->TaskPanel.Get()));
    EXPECT_FALSE(Shown(window->TaskButton.Get()));
    EXPECT_FALSE(Shown(window->TaskSearch.Get()));
    ASSERT_TRUE(Play(*screen.Host, view, "check-window OfferWindowFW2\n"));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui SpeedUpButton\nwait 1\n"));
    EXPECT_TRUE(Sent("actionstep").empty()) << "a first tap only asks to confirm";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui SpeedUpButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("actionstep").empty(); }));
    const auto step = Sent("actionstep").front();
    EXPECT_EQ(step.value("aid", 0), EVENT) << step.dump();
    EXPECT_EQ(step.value("pay", 0), 1) << step.dump();
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n"));
    EXPECT_FALSE(Shown(window->CoolDownPanel.Get())) << "the week is open";
    ASSERT_NE(window->selectedDay, nullptr);
    EXPECT_EQ(window->selectedDay->Id, 1);
    EXPECT_TRUE(Shown(window->TaskPanel.Get()));
    EXPECT_FALSE(Shown(window->TaskButton.Get())) << "a task on no island has nowhere to go to";
    EXPECT_FALSE(Shown(window->TaskSearch.Get())) << "nor an island to tell of";
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["action"][std::to_string(EVENT)]["stp"], 2);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), 0), HELD_CRYSTALS + 10 - 5) << "the week's prize, less the early start";
    EXPECT_TRUE(render_test::Image(GetParam().Shot("flower-week-countdown")).Loaded());
}

// The museum week with every day of its four weeks taken but the last: taking
// it brings the week's prize and the keeper's last lines, then the window
// closes and the keeper's farewell walk ends it with its closing claim.
class FlowerWeekLastDayScriptTest : public FlowerDayScriptFixture {
protected:
    FlowerWeekLastDayScriptTest() : FlowerDayScriptFixture("flower-museum-event-end", "flower-museum-event-end") {}
};

TEST_F(FlowerWeekLastDayScriptTest, TheLastDayClosesTheWindowAndEndsTheEvent)
{
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait 2\ntap-ui TaskButton\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui getRwdBtn\n"
              "wait-ui OfferFlowersWeekRewardWindow\nwait 1\ntap-ui BtnOk\nwait-ui DialogueWindow\nwait 1\n"));
    EXPECT_EQ(PhraseText(), "Every hall is full. Thank you!") << "the last chapter's lines";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui btnContinue\nwait 1\ntap-ui btnContinue\nwait 3\n"));
    EXPECT_EQ(Open<OfferWindowFW2>(), nullptr) << "the window closes after the last lines";

    // The keeper walks off the farm, which ends the event without a further tap.
    ASSERT_TRUE(Play(*screen.Host, view, "wait 6\n"));
    ASSERT_TRUE(UntilAnswered([this] {
        for (const auto& claim : Sent("actionrwrs")) {
            if (claim.value("close", 0) == 1) {
                return true;
            }
        }
        return false;
    })) << "the event's closing claim is sent";
    const auto record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["action"][std::to_string(EVENT)].value("id", -1), 0) << "the server has ended the event";
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), 0), HELD_CRYSTALS + 10 + 25) << "the last week's prize and the closing one";
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowerWeekEndScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
