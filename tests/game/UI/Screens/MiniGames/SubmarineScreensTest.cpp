// The submarine event's screens from their templates: the mini-game kit's tab,
// rows and box hint, the lobby's tabs and room change, the station's bar and
// start, the figure's looks, the run window's battery bar and the end window.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Static/Entities/Entity.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGame/MiniGameTopTitleClip.h"
#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineConstructor.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/core/Unit.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the event's windows through a real window stack: Room and Hold set the server state and
// the inventory, a window is opened from its template, and frames are run until its tweens settle.
// The first tests build single clips by hand instead, wiring the fields a template would fill.
class SubmarineScreensTest : public test::SubmarineEventFixture {
protected:
    SubmarineScreensTest()
    {
        StoreFiles();
        // The bar's last progress and its lock are static and outlive a lobby, so both are reset
        // here. Otherwise a bar could start from the value an earlier test left.
        SubmarineMainWindowStation::wasProgress = -1;
        SubmarineMainWindow::LockUpdateProgress = false;
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    // Set the room and the items held before calling this, as the lobby draws itself from them.
    // The tab is chosen in the callback, before the frames run.
    SubmarineMainWindow* OpenLobby(int tab)
    {
        SubmarineMainWindow* lobby
            = Windows->ScreenChange<SubmarineMainWindow>(false, [tab](SubmarineMainWindow& window) { window.Init(tab); }, true);
        Frames(3);
        return lobby;
    }

    // A null part counts as hidden, so a part that was never created and one that is switched off
    // read the same.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    // Feeds the click stream directly, with no pointer event or hit test, so the handlers run
    // inside this call.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    WindowsController* Windows = nullptr;
};

// A tab built in code: its background, both marks (the text one holds a text) and a page.
MiniGameBookmarkClip& MakeTab(engine::GameObject& parent)
{
    engine::GameObject& node = engine::GameObject::Create("tab", &parent);
    // Added before the clip and its Init, since the tab later hands out this node's button through
    // Button().
    auto& button = node.AddComponent<BasicButton>();
    (void)button;
    auto& tab = node.AddComponent<MiniGameBookmarkClip>();
    tab.background = &node.AddComponent<engine::Image>();
    tab.alarm = &engine::GameObject::Create("alarm", &node);
    engine::GameObject& mark = engine::GameObject::Create("alarmText", &node);
    engine::GameObject::Create("text", &mark).AddComponent<engine::Text>();
    tab.alarmText = &mark;
    // The page is a sibling of the tab and not its child, so hiding the page leaves the tab itself
    // visible.
    tab.Init(2, "Fuel", &engine::GameObject::Create("page", &parent), nullptr, {}, std::nullopt);
    return tab;
}

TEST_F(SubmarineScreensTest, ATabIsTintedByItsStateAndShowsOneMarkAtATime)
{
    MiniGameBookmarkClip& tab = MakeTab(engine::GameObject::Create("tabs"));
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        bool tintedActive;
    };
    // A disabled tab keeps the active tint even when it is not the open one, while its page still
    // follows the active flag alone.
    for (const Case& c : {Case{"active", true, true, true}, Case{"inactive", false, true, false},
             Case{"inactive but disabled", false, false, true}}) {
        // Set before Active, because the tint is checked right after that call and depends on both
        // states.
        tab.Button()->SetButtonEnabled(c.enabled);
        tab.Active(c.active, false);
        EXPECT_EQ(tab.background->GetColor(), c.tintedActive ? tab.activeColor : tab.inactiveColor) << c.what;
        EXPECT_EQ(Shown(tab.content.Get()), c.active) << c.what;
    }
    tab.SetAlarmText(true, "3");
    EXPECT_TRUE(Shown(tab.alarmText.Get()));
    EXPECT_FALSE(Shown(tab.alarm.Get()));
    // The text is a child of the mark, so it is looked up below it; true includes inactive nodes
    // in the search.
    EXPECT_EQ(tab.alarmText->GetComponentInChildren<engine::Text>(true)->GetText(), "3");
    // Turning the plain mark on must also turn the text mark off, with no call to SetAlarmText.
    tab.SetAlarm(true);
    EXPECT_TRUE(Shown(tab.alarm.Get()));
    EXPECT_FALSE(Shown(tab.alarmText.Get())) << "the two marks never show together";
}

TEST_F(SubmarineScreensTest, ACompetitorRowShowsItsCupOrPlaceAndItsMoveSinceTheLastCount)
{
    // An old place of 0 means there is none to compare with. The arrow text is old minus new, so 5
    // to 2 gives "+3" and 2 to 5 gives "-3"; an empty string here means that no arrow text is
    // shown.
    struct Case {
        int oldPlace;
        int place;
        bool up;
        bool down;
        std::string arrow;
        bool cup;
    };
    // Place 2 gets a cup, while 4 and 5 do not. Place 0 gets none either, although it is a smaller
    // number than 2.
    for (const Case& c : {Case{5, 2, true, false, "+3", true}, Case{0, 4, false, false, "", false},
             Case{2, 5, false, true, "-3", false}, Case{0, 0, false, false, "", false}}) {
        // A new row for each case, so an arrow or cup left on by one case cannot hide a mistake in
        // the next.
        engine::GameObject& node = engine::GameObject::Create("row");
        auto& row = node.AddComponent<MiniGameTopUserClip>();
        const auto text = [&node](const char* name) { return &engine::GameObject::Create(name, &node).AddComponent<engine::Text>(); };
        row.placeText = text("placeText");
        row.place2Text = text("place2Text");
        row.arrowText = text("arrowText");
        row.distanceText = text("distanceText");
        row.cupImage = &engine::GameObject::Create("cup", &node).AddComponent<engine::Image>();
        row.arrowUp = &engine::GameObject::Create("up", &node).AddComponent<engine::Image>();
        row.arrowDown = &engine::GameObject::Create("down", &node).AddComponent<engine::Image>();
        auto user = std::make_shared<UserMiniGameData>(nullptr, 7);
        // Place and old place are both set before Init, which works out the arrow from the pair.
        user->Place = c.place;
        user->SetOldPlace(c.oldPlace);
        row.Init(user);
        const std::string at = std::to_string(c.oldPlace) + " -> " + std::to_string(c.place);
        EXPECT_EQ(Shown(row.arrowUp.Get()), c.up) << at;
        EXPECT_EQ(Shown(row.arrowDown.Get()), c.down) << at;
        EXPECT_EQ(Shown(row.arrowText.Get()), !c.arrow.empty()) << at;
        if (!c.arrow.empty()) {
            EXPECT_EQ(row.arrowText->GetText(), c.arrow) << at;
        }
        EXPECT_EQ(Shown(row.cupImage.Get()), c.cup) << at;
        EXPECT_EQ(Shown(row.place2Text.Get()), !c.cup) << at;
        // The number moves with the cup: placeText carries it on a cup row, place2Text on the
        // others.
        EXPECT_EQ((c.cup ? row.placeText : row.place2Text)->GetText(), std::to_string(c.place)) << at;
    }
}

TEST_F(SubmarineScreensTest, ARewardTitleShowsAtMostThreeItemsAndItsEntityJustAboveItsBand)
{
    engine::GameObject& node = engine::GameObject::Create("title");
    auto& title = node.AddComponent<MiniGameTopTitleClip>();
    engine::GameObject& items = engine::GameObject::Create("itemsContainer", &node);
    title.itemsContainer = &items;
    title.itemTemplate.emplace("cell", [](engine::GameObject& root) { root.AddComponent<ItemCountView>(); });
    // One cell is already in the container before Init. The child count of 4 below shows that it
    // is reused and not left over as a fifth.
    title.itemTemplate->Instantiate(&items);
    auto reward = std::make_shared<MiniGameTopReward>(nullptr, 1);
    reward->Place = 4;
    // Five items with counts 10 to 14, two more than a title may show. The counts differ so that
    // the kept ones can be told apart.
    for (int i = 0; i < 5; ++i) {
        reward->Items.emplace_back(1, 10 + i);
    }
    reward->Entity = std::make_shared<Entity>();
    title.Init(reward);
    EXPECT_EQ(title.Entries().size(), 4u) << "three items and the entity";
    EXPECT_EQ(items.ChildCount(), 4u);
    // The third cell holds the third item, 10 + 2 = 12, so the first items are kept and in their
    // order.
    EXPECT_EQ(items.GetChild(2).GetComponent<ItemCountView>()->Count(), 12);
    // Place 4 less 0.1 puts the title just before the row of that place.
    EXPECT_FLOAT_EQ(title.Position(), 3.9f);
}

TEST_F(SubmarineScreensTest, ARewardTitleHidesTheSlotsOfItsLayoutThatItDoesNotFill)
{
    engine::GameObject& node = engine::GameObject::Create("title");
    auto& title = node.AddComponent<MiniGameTopTitleClip>();
    engine::GameObject& items = engine::GameObject::Create("itemsContainer", &node);
    title.itemsContainer = &items;
    // The slots are there before Init, as in a layout with fixed places, and no item template is
    // given, so Init can only fill or hide them.
    for (int i = 0; i < MiniGameTopTitleClip::MAX_ITEMS; ++i) {
        engine::GameObject::Create("item" + std::to_string(i), &items).AddComponent<ItemCountView>();
    }
    struct Case {
        int items;
        std::size_t shown;
    };
    // The same title is filled again and again: going from 1 to 3 must bring hidden slots back,
    // and going to 0 must hide them all.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{0, 0}}) {
        auto reward = std::make_shared<MiniGameTopReward>(nullptr, 1);
        for (int i = 0; i < c.items; ++i) {
            reward->Items.emplace_back(1, 10 + i);
        }
        title.Init(reward);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < items.ChildCount(); ++i) {
            // Hidden slots stay children of the container, so the active ones are counted instead
            // of using ChildCount.
            shown += items.GetChild(i).ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.items << " items";
    }
}

TEST_F(SubmarineScreensTest, TheBoxHintShowsTheFirstFourEntriesWithTheEntityLast)
{
    struct Case {
        int items;
        bool entity;
        std::size_t entries;
    };
    // The limit of four covers items and entity together. Five items fill it and the entity is
    // dropped; three items leave the fourth place to the entity; with neither there are no
    // entries.
    for (const Case& c : {Case{5, true, 4}, Case{3, true, 4}, Case{0, false, 0}}) {
        engine::GameObject& node = engine::GameObject::Create("hint");
        auto& hint = node.AddComponent<HintMiniGameBox>();
        hint.itemsContainer = &engine::GameObject::Create("itemsContainer", &node);
        hint.itemTemplate.emplace("cell", [](engine::GameObject& root) { root.AddComponent<ItemCountView>(); });
        // The entity's template has no ItemCountView, which is how the check below tells an entity
        // cell from an item cell.
        hint.entityTemplate.emplace("entity", [](engine::GameObject&) {});
        std::vector<ItemCount> items;
        for (int i = 0; i < c.items; ++i) {
            items.emplace_back(1, i + 1);
        }
        hint.SetData(HintMiniGameBoxData(items, c.entity ? std::make_shared<Entity>() : nullptr));
        ASSERT_EQ(hint.Entries().size(), c.entries) << c.items;
        // Only with fewer than four items is there room for the entity, so only then can it be the
        // last entry.
        if (c.entity && c.items < 4) {
            EXPECT_EQ(hint.Entries().back()->GetComponent<ItemCountView>(), nullptr) << "the entity comes last";
        }
    }
}

TEST_F(SubmarineScreensTest, ATabsShowCallbackRunsOnceAndOnlyTheLastOneStored)
{
    Room(R"("next_map": 2)");
    SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_REWARDS);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(Shown(lobby->rewardContent.Get())) << "opened on its tab";
    EXPECT_FALSE(Shown(lobby->contents[0].Get()));
    std::vector<std::string> ran;
    // Both callbacks are stored for a tab that is not open yet; the second replaces the first
    // instead of queueing behind it.
    lobby->SetCallbackOnBookmarkShow(SubmarineMainWindow::BM_RATING, [&ran] { ran.push_back("first"); });
    lobby->SetCallbackOnBookmarkShow(SubmarineMainWindow::BM_RATING, [&ran] { ran.push_back("second"); });
    Tap(*lobby->GetBookmark(SubmarineMainWindow::BM_RATING)->Button());
    // Leaving the tab and coming back shows it a second time, which would run the callback again
    // if it were kept after its first use.
    Tap(*lobby->GetBookmark(SubmarineMainWindow::BM_STATION)->Button());
    Tap(*lobby->GetBookmark(SubmarineMainWindow::BM_RATING)->Button());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(lobby->CurrentBookmark(), SubmarineMainWindow::BM_RATING);
}

TEST_F(SubmarineScreensTest, ARoomChangeOpensANewLobbyOnTheSameTabAndEndsTheRedrawWaitOnce)
{
    Room(R"("next_map": 2)");
    SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_RATING);
    ASSERT_NE(lobby, nullptr);
    // Taken before the room change, since it is this promise that the change has to resolve.
    const engine::Promise<void> redrawn = lobby->SetWaitForRedraw();
    GlobalMiniGames::TriggerEventOnNewChannel(State->Offer.get());
    // Enough frames for the old lobby to close and the new one to open, both of which take more
    // than one frame.
    Frames(40);
    EXPECT_TRUE(redrawn.IsResolved());
    // Instance is read again because the room change replaces the window. The old pointer serves
    // only for comparing addresses from here on.
    SubmarineMainWindow* reopened = SubmarineMainWindow::Instance.Get();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, lobby);
    EXPECT_EQ(reopened->CurrentBookmark(), SubmarineMainWindow::BM_RATING);
}

TEST_F(SubmarineScreensTest, TheStationsBarMovesToTheScoreUnlessLockedAndIsFullWithNoThresholdLeft)
{
    // Steps at 10 and 30 coins: with 25 the bar runs from 10 to 30, at 15 of 20.
    Room(R"("thr": {"1": {"cnt": 10, "end": 1}, "2": {"cnt": 30, "its": [{"id": 1, "cnt": 5}]}}, "next_map": 2)");
    Hold(COIN, 25);
    SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_STATION);
    ASSERT_NE(lobby, nullptr);
    SubmarineMainWindowStation& station = *lobby->stationContent;
    // The bar travels to its value, so the frames let the movement finish before the value is
    // read.
    Frames(60);
    // Both numbers are relative to the step before: 30 - 10 = 20 for the maximum and 25 - 10 = 15
    // for the value.
    EXPECT_FLOAT_EQ(station.progressBar->MaxValue(), 20);
    EXPECT_FLOAT_EQ(station.progressBar->Value(), 15) << "first lobby: moved to the score";
    EXPECT_EQ(station.progressText->GetText(), "15/20");
    const engine::Text* coins = station.coinsBtn->GetGameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->GetText().ends_with(": 25")) << "the coins held, where the run's coins land: " << coins->GetText();

    // After a run the reopened lobby keeps the old value until the progress is updated.
    lobby->Close();
    // The lobby must be fully closed before the next one opens, so that the second bar is a new
    // one that takes its start from the kept progress.
    Frames(40);
    // 40 coins are 30 past the step at 10, more than the 20 the bar holds, which is the case the
    // cap is for.
    Hold(COIN, 40);
    // Set before the lobby opens, since a new lobby moves its bar to the score by itself when it
    // is not locked.
    SubmarineMainWindow::LockUpdateProgress = true;
    SubmarineMainWindowStation& again = *OpenLobby(SubmarineMainWindow::BM_STATION)->stationContent;
    // Waits as long as the first bar was given, so a value of 15 means that it is held back and
    // not merely still on its way.
    Frames(60);
    EXPECT_FLOAT_EQ(again.progressBar->Value(), 15) << "locked";
    // Releases the lock and moves the open lobby's bar in one call, as the checks below show.
    SubmarineMainWindow::UpdateProgress();
    Frames(60);
    EXPECT_FLOAT_EQ(again.progressBar->Value(), 20) << "capped at the threshold";
    EXPECT_EQ(again.progressText->GetText(), "20/20");
    EXPECT_FALSE(SubmarineMainWindow::LockUpdateProgress);
}

// Two ways to have no step to fill: every threshold is behind the player, or the next one is at 0
// and its step runs from 0 to 0. The bar's container stays only in the second case, where a reward
// still waits.
TEST_F(SubmarineScreensTest, WithNothingToReachTheBarIsDrawnFullWithoutItsText)
{
    struct Case {
        const char* what;
        const char* thresholds;
        bool holder;
    };
    for (const Case& c : {Case{"no threshold left", R"({"1": {"cnt": 10, "end": 1}})", false},
             Case{"the first threshold at 0, not yet taken", R"({"1": {"cnt": 0, "end": 0, "its": [{"id": 1, "cnt": 5}]}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 5}]}})", true}}) {
        Room(std::string(R"("thr": )") + c.thresholds + R"(, "next_map": 2)");
        SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_STATION);
        SubmarineMainWindowStation& station = *lobby->stationContent;
        Frames(60);
        EXPECT_FLOAT_EQ(station.progressBar->Value(), station.progressBar->MaxValue()) << c.what;
        // Value and maximum could also agree as 0 of 0, so the normalized share is what shows that
        // the bar is drawn full.
        EXPECT_FLOAT_EQ(station.progressBar->NormalizedValue(), 1) << c.what;
        EXPECT_FALSE(Shown(station.progressText.Get())) << c.what;
        EXPECT_EQ(Shown(station.progressContainer.Get()), c.holder) << c.what;
        // The next case sets another room and needs a lobby built from it, so this one is closed
        // and given time to go.
        lobby->Close();
        Frames(40);
    }
}

TEST_F(SubmarineScreensTest, StartWithTooLittleFuelOpensTheFuelTabAndSendsNothing)
{
    // The room goes in first and the fuel next, and the lobby last, as the station draws its fuel
    // text when it opens.
    Room(R"("next_map": 3)");
    Hold(FUEL, 1);
    SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_STATION);
    ASSERT_NE(lobby, nullptr);
    // Held over needed: one fuel against a start that costs two, so the tap below is one short.
    EXPECT_EQ(lobby->stationContent->fuelHasText->GetText(), "1/2");
    Tap(*lobby->stationContent->startButton);
    EXPECT_EQ(lobby->CurrentBookmark(), SubmarineMainWindow::BM_FUEL);
    EXPECT_FALSE(lobby->IsMapStarted());
    EXPECT_EQ(Count(FUEL), 1);
    // Lets pending requests reach the server first; without it an empty list could just mean that
    // nothing had been sent yet.
    Settle();
    EXPECT_TRUE(Sent("submarine_map_start").empty());
}

TEST_F(SubmarineScreensTest, ARefusedStartLeavesTheLobbysStartButtonWorking)
{
    Room(R"("next_map": 9)");
    SubmarineMainWindow* lobby = OpenLobby(SubmarineMainWindow::BM_STATION);
    ASSERT_NE(lobby, nullptr);
    // Called directly and not through the button, so the refusal being tested is the one for the
    // missing map.
    lobby->OnStartGame();
    EXPECT_FALSE(lobby->IsMapStarted()) << "no map 9: refused, and the button works again";
    EXPECT_FALSE(lobby->WasClose());
}

// The level is the progress times 3 rounded up, and at least 1: 0.34 gives 1.02 and so level 2,
// while exactly a third stays at 1. Progress above 1 is not capped, so 1.2 gives 3.6 and level 4.
TEST_F(SubmarineScreensTest, EachPartShowsTheLookOfItsUpgradesThird)
{
    struct Case {
        float progress;
        int level;
    };
    for (const Case& c : {Case{0, 1}, Case{1.0f / 3, 1}, Case{0.34f, 2}, Case{2.0f / 3, 2}, Case{1, 3}, Case{1.2f, 4}}) {
        EXPECT_EQ(SubmarineConstructor::GetVisibleLevelByUpgradeLevel(c.progress), c.level) << c.progress;
    }
    // Half way is 1.5 thirds, so level 2. The part's name is spelled as in the skeleton's skins
    // and has to match them letter for letter.
    EXPECT_EQ(SubmarineConstructor::GetPartName(SubmarineConstructor::PREFIX_SCREW, 0.5f), "skrew_level2");
}

TEST_F(SubmarineScreensTest, AFigureWithoutDataShowsLevelOneAndAMissingLookKeepsThePreviousOne)
{
    engine::GameObject& node = engine::GameObject::Create("submarine");
    auto& skeleton = node.AddComponent<engine::SkeletonGraphic>();
    // The skins are the smallest set for the test: level 1 of each part, and level 2 for the body
    // only. The missing body level 3 is what the last step relies on.
    skeleton.SetSkeletonData(engine::SkeletonData::Parse(R"({"skins": [{"name": "default"},
        {"name": "body/body_level1"}, {"name": "body/body_level2"}, {"name": "poreskop/periscope_level1"},
        {"name": "skrew/skrew_level1"}], "animations": [{"name": "idle", "duration": 1}]})"));
    auto& figure = node.AddComponent<SubmarineGamePlayer>();
    figure._skeleton = &skeleton;
    // The collider gets a known size before Init, so that the check can tell that Init without
    // data leaves it alone.
    figure._upgradedBoxCollider = &node.AddComponent<engine::BoxCollider2D>();
    figure._upgradedBoxCollider->SetSize({100, 50});
    // Null means no upgrade data: each part falls back to level 1 and the idle animation is not
    // started, even though the skeleton has one.
    figure.Init(nullptr);
    EXPECT_EQ(figure.BodySkin(), "body/body_level1");
    EXPECT_EQ(figure.PeriscopeSkin(), "poreskop/periscope_level1");
    EXPECT_EQ(figure.ScrewSkin(), "skrew/skrew_level1");
    EXPECT_TRUE(figure.IsAnimationStopped()) << "no idle without data";
    EXPECT_EQ(figure._upgradedBoxCollider->Size(), (engine::Vector2{100, 50}));
    figure.SetBodyLevel(0.5f);
    EXPECT_EQ(figure.BodySkin(), "body/body_level2");
    // Full progress asks for level 3, which the skeleton lacks. The name must stay at level 2, so
    // that it still tells which skin is worn.
    figure.SetBodyLevel(1);
    EXPECT_EQ(figure.BodySkin(), "body/body_level2") << "no level-3 look: the previous one stays";
}

TEST_F(SubmarineScreensTest, TheBatteryBarIsTheShareOfTheStartingBatteryCappedAtFull)
{
    Room(R"("next_map": 2)");
    auto config = std::make_shared<SubmarineGameConfig>();
    // The starting battery is the bar's full mark, so it is set before the window gets the config.
    config->Battery = 30;
    SubmarineGameWindow* run = Windows->ScreenChange<SubmarineGameWindow>(false,
        [config](SubmarineGameWindow& window) { window.Init(std::make_shared<SubmarineGameMap>(), config); }, true);
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->_batteryText.Get(), nullptr);
    ASSERT_NE(run->_batterySlider.Get(), nullptr);
    struct Case {
        int battery;
        float bar;
    };
    // The share is battery over 30: 15 gives 0.5, and 60 would give 2 but is held at 1. The text
    // is not capped and shows 60.
    for (const Case& c : {Case{0, 0}, Case{15, 0.5f}, Case{60, 1}}) {
        run->SetBattery(c.battery);
        EXPECT_EQ(run->_batteryText->GetText(), std::to_string(c.battery));
        EXPECT_FLOAT_EQ(run->_batterySlider->Value(), c.bar) << c.battery;
    }
}

TEST_F(SubmarineScreensTest, AnEmptyRunsEndWindowShowsZerosTipOneAndDropsNothing)
{
    Room(R"("next_map": 2)");
    // The run collected only kinds that the window does not list, so every list is empty without
    // the input being empty.
    SubmarineEndGameWindow* end = Windows->ScreenChange<SubmarineEndGameWindow>(false,
        [](SubmarineEndGameWindow& window) { window.Init({{"battery", 4}, {"fish", 1}}, 0, false, nullptr); }, false);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->TipKey(), "submarine_tip_1") << "no tip texts: tip 1 is asked for";
    EXPECT_EQ(end->GotCoins().Count, 0);
    EXPECT_TRUE(end->GotItems().empty()) << "batteries and fish are not shown";
    // The counters follow the upgrade items and not what was collected, so the one counter is
    // there and reads 0.
    ASSERT_EQ(end->PartViews().size(), 1u) << "one counter per upgrade item";
    EXPECT_EQ(end->PartViews()[0]->Count(), 0);
    // With no lobby open there is no place for the rewards to fly to, so the promise is resolved
    // on return and the window closes without a frame being run.
    const engine::Promise<void> dropped = end->DropAndHide();
    EXPECT_TRUE(dropped.IsResolved()) << "no lobby: at once";
    EXPECT_TRUE(end->WasClose());
}

} // namespace
