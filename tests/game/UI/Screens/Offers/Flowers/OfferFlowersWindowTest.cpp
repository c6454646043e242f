// The flower event's window: tabs lock for weeks not open and warn of waiting
// rewards, the countdown stands in for a week not started and starts it early
// only once its building stands, a day's reward is
// claimed once (also when it has nothing to show), and a week's last day
// presents the week's rewards before the next week's tab is shown.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/Offers/Flowers/FlowersWindowFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersBookmark.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersHelpWindow.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersPot.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightContainer.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightRewardItem.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersTimerPanel.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the flower window on events built week by week and checks what the player sees and what is
// sent to the server. Week takes its start in seconds from now, negative for the past, and Days
// takes how many days are taken and whether the next one is done. Taking a day goes through
// BtnGet, then the reward window if there is something to show, and the claim is sent when that
// window closes. Dialogue marks in the settings decide whether a story run comes between, so most
// tests first mark all as seen.
class OfferFlowersWindowTest : public test::FlowersWindowFixture {
protected:
    // With the end of week 1 marked for every test, a test on week 2 has only to deal with that
    // week's own sides.
    OfferFlowersWindowTest() { Game::User->Settings->SaveFlowersDialog(1, true); }

    // Every dialogue of the event seen (the settings keep the last week seen of each side).
    static void AllDialoguesSeen()
    {
        // Four is the last week, and a stored week covers those before it, so these two marks
        // leave no dialogue due that could open during the test.
        Game::User->Settings->SaveFlowersDialog(4, false);
        Game::User->Settings->SaveFlowersDialog(4, true);
    }
    void TakeSelected(OfferFlowersWindow& window)
    {
        // The click goes straight into the button's stream. The frames after it let the reward
        // window open, or the claim go out when there is none.
        window.BtnGet->onClick().OnNext(engine::Unit{});
        Frames(30);
    }
    // The reward window's take button, as the player presses it.
    void TakeReward()
    {
        auto* reward = Top<YouGotItemsWindow>(*Windows);
        ASSERT_NE(reward, nullptr) << "the reward window is on top";
        // Closing is what sends the claim, so a test that counts claims must compare before and
        // after this call.
        reward->Close();
        Frames(30);
    }
};

TEST_F(OfferFlowersWindowTest, TabsLockForWeeksNotOpenAndWarnOfWaitingRewards)
{
    AllDialoguesSeen();
    // Week 1 began 100 seconds ago with day 1 taken and day 2 done; weeks 2 and 3 begin in one and
    // two hours. The event has no fourth week, yet its tab must still be there and locked.
    auto offer = MakeOffer(1, 30 * 86400, {Week(-100, Days(1, true)), Week(3600, Days(0, false)), Week(7200, Days(0, false))});
    OfferFlowersWindow* window = Open(offer);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Bookmarks.size(), 4u);
    struct Tab {
        bool Locked;
        bool Alarm;
    };
    // Only the first tab is open, and it alone warns, because day 2 is done and not yet taken.
    const Tab expected[] = {{false, true}, {true, false}, {true, false}, {true, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(window->Bookmarks[i]->Btn->Touchable(), !expected[i].Locked) << "tab " << i;
        EXPECT_EQ(window->Bookmarks[i]->Alarm->ActiveInHierarchy(), expected[i].Alarm) << "tab " << i;
        EXPECT_EQ(window->Bookmarks[i]->IsSelected(), i == 0);
    }
    ASSERT_NE(window->CurSockItem(), nullptr);
    EXPECT_EQ(window->CurSockItem()->Data->Id, 2) << "the current day is the first not taken";
    EXPECT_TRUE(Active(window->BtnGet.Get())) << "day 2 is done and waits";
    EXPECT_FALSE(Active(window->BtnGo.Get()));
    EXPECT_FALSE(window->CurSockItem()->Btn->Touchable()) << "the selected pot";
    // State 2 is a day taken, 1 the current day and 0 a day still closed: day 1 is taken, day 2 is
    // current, days 3 to 5 are closed.
    const int states[] = {2, 1, 0, 0, 0};
    // The template draws its pots without state animations: the picture itself tells them apart.
    const engine::Color normal = window->Pots[1]->GetGameObject().GetComponent<engine::Image>()->GetColor();
    for (std::size_t i = 0; i < window->Pots.size(); ++i) {
        EXPECT_EQ(window->Pots[i]->State(), states[i]) << "pot " << i;
        // The button's own fade also sets a colour, so it is run first and the check sees what
        // remains after it.
        window->Pots[i]->Btn->FadeToNormal(); // as a press ends
        const engine::Image* picture = window->Pots[i]->GetGameObject().GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        // Grey marks the closed pots only, while a changed colour marks the taken one only. The
        // reference colour is that of pot 1, the current day.
        EXPECT_EQ(picture->Material() == engine::UiMaterial::Grey, states[i] == 0) << "pot " << i;
        EXPECT_EQ(picture->GetColor() == normal, states[i] != 2) << "pot " << i;
    }
    // OnClick is called directly, so the pot's own rule decides and not the button's lock. Day 1
    // is already taken, so neither button has anything to offer.
    window->Pots[0]->OnClick();
    EXPECT_EQ(window->CurSockItem()->Data->Id, 1) << "an ended day stays tappable";
    EXPECT_FALSE(Active(window->BtnGet.Get()));
    EXPECT_FALSE(Active(window->BtnGo.Get()));
    // Index 3 is day 4, a closed day, so the selection must stay on day 1.
    window->Pots[3]->OnClick();
    EXPECT_EQ(window->CurSockItem()->Data->Id, 1) << "a later day ignores the tap";
}

// Each tab names its week, and a day whose task collects no particular item
// still shows a picture of its task.
TEST_F(OfferFlowersWindowTest, TabsNameTheirWeeksAndATaskWithoutAnItemShowsItsStandIn)
{
    AllDialoguesSeen();
    auto offer = MakeOffer(1, 30 * 86400, {Week(-100, Days(1, true))});
    OfferFlowersWindow* window = Open(offer);
    ASSERT_NE(window, nullptr);
    for (std::size_t i = 0; i < window->Bookmarks.size(); ++i) {
        // Tabs count from 0 and weeks from 1, so tab 0 is named with "1". Both sides go through
        // the same lookup, so the check holds whatever texts are loaded.
        EXPECT_EQ(window->Bookmarks[i]->Btn->Text(), Utils::Localize("offer_fw_week_tab", {std::to_string(i + 1)}))
            << "tab " << i;
    }
    // The picture check below means something only for a task without an item, so this makes sure
    // the day is such a one.
    ASSERT_EQ(window->CurSockItem()->Data->CollectItem(), nullptr);
    EXPECT_TRUE(window->RightContainer->TaskIcon->GetSprite().has_value());
}

// A reward slot shows its reward only when the reward names an item the game
// knows; the slots past the day's rewards are hidden.
TEST_F(OfferFlowersWindowTest, RewardSlotsShowOnlyTheDaysKnownRewards)
{
    AllDialoguesSeen();
    // Of these three rewards the middle one names an id that is not in the catalogue.
    const Json rewards = Json::array({{{"id", 1}, {"cnt", 10}}, {{"id", 987654}, {"cnt", 5}}, {{"id", 1}, {"cnt", 3}}});
    Json days = Days(0, false);
    days["1"] = Day(2, 0, false, rewards);
    OfferFlowersWindow* window = Open(MakeOffer(1, 30 * 86400, {Week(-100, days)}));
    ASSERT_NE(window, nullptr);
    const auto& slots = window->RightContainer->RewardItems;
    ASSERT_EQ(slots.size(), 4u);
    // An unknown reward leaves its own slot hidden and does not move the later ones up: the third
    // reward stays in slot 2 and reads "x3". Slot 3 is hidden because there is no fourth reward.
    const bool shown[] = {true, false, true, false};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->GetGameObject().ActiveSelf(), shown[i]) << "slot " << i;
    }
    EXPECT_EQ(slots[2]->Count->GetText(), "x3");
}

// Week 1 is wholly taken, so the window opens on week 2, which is still 3 hours and 2 minutes
// away. The timer panel and the right container exclude each other, and a change of tab must swap
// them both.
TEST_F(OfferFlowersWindowTest, AWeekNotStartedShowsItsCountdownInsteadOfItsDays)
{
    AllDialoguesSeen();
    auto offer = MakeOffer(1, 30 * 86400, {Week(-100, Days(5, false)), Week(3 * 3600 + 120, Days(0, false))});
    OfferFlowersWindow* window = Open(offer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentBookmarkIndex(), 1) << "the current week is the second";
    EXPECT_TRUE(Active(window->TimerPanel.Get()));
    EXPECT_FALSE(Active(window->RightContainer.Get()));
    EXPECT_FALSE(Active(window->BtnGet.Get()));
    EXPECT_FALSE(Active(window->BtnGo.Get()));
    // The week's data has no "buy" entry, and the early start button depends on it.
    EXPECT_FALSE(Active(window->TimerPanel->Btn.Get())) << "no price, no early start";
    // These heights belong to the panel without its button; a change to that layout has to be made
    // here too.
    EXPECT_FLOAT_EQ(window->TimerPanel->Title->GetGameObject().GetTransform().LocalPosition().y, 30);
    EXPECT_FLOAT_EQ(window->TimerPanel->Clock->GetGameObject().GetTransform().LocalPosition().y, -31);
    EXPECT_FLOAT_EQ(window->TimerPanel->TimeLeft->GetGameObject().GetTransform().LocalPosition().y, -36);
    EXPECT_FALSE(window->TimerPanel->TimeLeft->GetText().empty());
    // The clock stands beside the countdown's text, not over it.
    const engine::Text& time = *window->TimerPanel->TimeLeft;
    const engine::RectTransform& clock = engine::RectTransform::Ensure(window->TimerPanel->Clock->GetGameObject());
    // The right edge of the clock is its centre plus half its width, and the left edge of the text
    // is its centre minus half its preferred width. With a clock at -60 that is 40 wide and a text
    // at 0 that is 70 wide, -40 is left of -35 and the check passes.
    const float clockRight = clock.GetGameObject().GetTransform().LocalPosition().x + clock.Size().x / 2;
    EXPECT_LE(clockRight, time.GetGameObject().GetTransform().LocalPosition().x - time.PreferredWidth() / 2);
    window->OnBookmarkClick(0, true);
    EXPECT_FALSE(Active(window->TimerPanel.Get())) << "the first week has started";
    EXPECT_TRUE(Active(window->RightContainer.Get()));
}

TEST_F(OfferFlowersWindowTest, TheEarlyStartIsRefusedWhileTheWeeksBuildingIsMissing)
{
    AllDialoguesSeen();
    constexpr int PAVILION = 350;
    // The static data may already hold entities, so a new table is made only when there is none,
    // and the pavilion is added to it.
    if (Game::Static->Entities == nullptr) {
        Game::Static->Entities = std::make_shared<Entities>();
    }
    auto pavilion = Entity::EntityBuilder().SetModelId("pavilion").Build();
    pavilion->Id = PAVILION;
    (*Game::Static->Entities->All)[PAVILION] = pavilion;
    // Counts the early start requests in everything sent so far. A match adds 1 and a miss 0, and
    // since the total grows from case to case, the test compares the difference around each click.
    const auto steps = [this] {
        int count = 0;
        for (const auto& request : Server.Sent()) {
            count += std::string(request.Body.begin(), request.Body.end()).find(R"("action":"actionstep")") != std::string::npos;
        }
        return count;
    };
    struct Case {
        const char* Name;
        bool NeedsBuilding;
        int Steps;
    };
    // Both cases have a price, so the button is there each time; they differ only in whether the
    // week asks for a building that the player does not have.
    for (const Case& c : std::vector<Case>{{"the building is missing", true, 0}, {"no building needed", false, 1}}) {
        Json waiting = Week(3600, Days(0, false));
        waiting["buy"] = {{"id", 2}, {"cnt", 5}};
        if (c.NeedsBuilding) {
            waiting["build_eid"] = PAVILION;
        }
        auto offer = MakeOffer(1, 30 * 86400, {Week(-100, Days(5, false)), waiting});
        OfferFlowersWindow* window = Open(offer);
        ASSERT_NE(window, nullptr) << c.Name;
        ASSERT_EQ(window->CurrentBookmarkIndex(), 1) << c.Name;
        ASSERT_TRUE(Active(window->TimerPanel->Btn.Get())) << c.Name;
        EXPECT_EQ(window->TimerPanel->Btn->Touchable(), !c.NeedsBuilding) << "drawn locked: " << c.Name;
        const int before = steps();
        // The handler is called directly, past the locked button, to show that the handler itself
        // refuses to send the request.
        window->OnSpeedUpClick();
        Frames(30);
        EXPECT_EQ(steps() - before, c.Steps) << c.Name;
        Windows->CloseAllScreens();
        Frames(30);
        // The offer has to go before the next case makes its own, or two flower events would stand
        // side by side.
        Game::User->Offers->RemoveOffer(offer);
    }
}

TEST_F(OfferFlowersWindowTest, ADayIsClaimedOnceWhetherOrNotItsRewardShowsAnything)
{
    AllDialoguesSeen();
    struct Case {
        const char* Name;
        Json Reward;
        bool Shown;
    };
    // The three cases are a reward that can be shown, one whose count is 0 and an empty list. The
    // last two open no reward window, so the claim must go out without a close to trigger it.
    for (const Case& c : {Case{"ten coins", Json::array({{{"id", 1}, {"cnt", 10}}}), true},
             Case{"nothing of a positive count", Json::array({{{"id", 1}, {"cnt", 0}}}), false},
             Case{"no reward at all", Json::array(), false}}) {
        // One answer is queued for the one claim that each case sends.
        Server.Push({200, R"({"responses": [{}]})"});
        Json days = Days(0, false);
        // Day 1 needs 1, has 1 and is not taken, so it is ready to be claimed.
        days["1"] = Day(1, 1, false, c.Reward);
        auto offer = MakeOffer(1, 30 * 86400, {Week(-100, days)});
        OfferFlowersWindow* window = Open(offer);
        ASSERT_NE(window, nullptr) << c.Name;
        const int before = Claims();
        TakeSelected(*window);
        if (c.Shown) {
            EXPECT_EQ(Claims(), before) << c.Name << ": claimed as the reward window closes";
            TakeReward();
        }
        EXPECT_EQ(Claims(), before + 1) << c.Name;
        // Taking a day holds back the window's updates and the story. Both must be released on
        // each path, also on those where no reward window ever closes.
        EXPECT_FALSE(window->IsUpdateDisabled()) << c.Name << ": the window follows the player's state again";
        EXPECT_FALSE(window->DialogController()->IsDisabled()) << c.Name;
        Windows->CloseAllScreens();
        Frames(30);
        // A fresh set of offers drops the claimed event, so the next case starts with its own
        // event alone.
        Game::User->Offers = std::make_shared<UserOffers>();
    }
}

// The names of the prizes coins and crystals, and the window's one title for both.
class NamedPrizes {
public:
    NamedPrizes()
    {
        // The two titles are the same on purpose: only the picture's label can then tell the coins
        // window from the crystals window.
        GameLocalization::Texts texts{{"item_1", "Coins"}, {"item_2", "Crystals"},
            {"offer_fw_week_Money1_title", "The week's prize"}, {"offer_fw_week_Money2_title", "The week's prize"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    // The body of a destructor runs before the members are destroyed, so the global localization
    // goes while the services it was made with still exist.
    ~NamedPrizes() { Game::Localization.reset(); }
    // A copy would clear the global localization a second time, while the first object still
    // counts on it.
    NamedPrizes(const NamedPrizes&) = delete;
    NamedPrizes& operator=(const NamedPrizes&) = delete;

private:
    FakeLocalizationServices _services;
};

TEST_F(OfferFlowersWindowTest, AWeeksLastDayPresentsItsRewardsThenTheNextWeek)
{
    const NamedPrizes names;
    // Together with the mark from the constructor this leaves the end of week 2 as the next side
    // due, so the story has something to run after the rewards.
    Game::User->Settings->SaveFlowersDialog(2, false);
    // Four days are taken and the fifth is done, so the next take completes the week.
    Json second = Week(-50, Days(4, true));
    second["rwrd"] = Json::array({{{"id", 1}, {"cnt", 100}}, {{"id", 2}, {"cnt", 5}}});
    auto offer = MakeOffer(2, 30 * 86400, {Week(-100, Days(5, false)), second, Week(-10, Days(0, false))});
    OfferFlowersWindow* window = Open(offer);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->CurrentBookmarkIndex(), 1);
    ASSERT_EQ(window->CurSockItem()->Data->Id, 5);
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // The server's answer: day 5 taken, week 3 open.
    Change({{"stp", 3}, {"week", {{"2", {{"task", {{"5", {{"end", 1}}}}}}}}}});
    TakeReward();
    std::vector<std::string> prizes;
    // The reward windows come one after another, so closing one brings up the next, and the loop
    // ends when the top window is of another kind.
    while (auto* reward = Top<OfferFlowersWeekRewardWindow>(*Windows)) {
        Frames(2);
        const auto& sprite = reward->Image->GetSprite();
        const auto standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
        prizes.push_back(standIn ? standIn->Label : "(no stand-in)");
        reward->Close();
        Frames(30);
        // The week has two rewards, so a third window stops the test here instead of letting the
        // loop go on.
        ASSERT_LE(prizes.size(), 2u);
    }
    EXPECT_EQ(prizes, (std::vector<std::string>{"Coins", "Crystals"}))
        << "one window per week reward, whose picture without art names its prize";
    Frames(10);
    EXPECT_TRUE(Game::User->Settings->WasFlowerDialog(2, true)) << "week 2's end dialogue ran";
    // Index 2 is week 3. The tab may change only after the rewards and the end dialogue, which is
    // why it is checked last.
    EXPECT_EQ(window->CurrentBookmarkIndex(), 2) << "then week 3's tab is shown";
    EXPECT_TRUE(window->Bookmarks[2]->IsSelected());
}

// The help is titled in words, as its pages are, so a player sees what it explains.
TEST_F(OfferFlowersWindowTest, TheHelpIsTitledInWords)
{
    FakeLocalizationServices services;
    GameLocalization::Texts texts{{"offer_fw_help_title", "How it works"}, {"offer_fw_help_1", "Fill the pots"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    OfferFlowersHelpWindow* help = OfferFlowersHelpWindow::Of(*Windows);
    ASSERT_NE(help, nullptr);
    Frames(2);
    const engine::Handle<engine::Text> title = WindowLayout::TextAt(help->GetGameObject(), "title");
    ASSERT_TRUE(title) << "the help has a title";
    EXPECT_EQ(title->GetText(), "How it works");
    // Pages count from 0 in the layout and from 1 in the text keys, so page0 shows
    // offer_fw_help_1.
    const engine::Handle<engine::Text> page = WindowLayout::TextAt(help->GetGameObject(), "page0/text");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetText(), "Fill the pots");
    Windows->CloseAllScreens();
    Frames(30);
    // The global is cleared at the end while the local services are still alive, and later tests
    // start without these texts.
    Game::Localization.reset();
}

} // namespace
