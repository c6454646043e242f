// The party submarine played by an input script against the development
// server on the sample party island. The player has seen the submarine's
// whole tutorial, so the party panel shows its button and no text stands in
// the way, and holds two mangos in the submarine's store: the lobby's store
// view sells them ("party_submarine_store_clear" of type 2). The dive then
// sends "party_submarine_map_start" alone, the catapult launches the run, the
// crash sends "party_submarine_map_end" with the items collected, and the end
// window's button takes them back to the lobby. Headless screenshots of the
// lobby and the run. A player who has seen none of the submarine's tutorial
// gets only its launch text on the first lobby, and the dive stores the launch
// stage alone in a "flash". With the party storage full, a dive's catch goes
// to the submarine's store and the lobby reopens on it under a notice.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/ControlElements/Loader.h"
#include "UI/ItemsIconFactory.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredientsPanel.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "Utils/Gestures/PointerInputState.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "Utils/Utils.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/core/Color.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class PartySubmarineScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int PARTY = 1551;
    static constexpr int ISLAND = 3000;
    static constexpr const char* LOBBY = "PartySubmarineWindow/Content/Panel/";

    // The whole submarine tutorial seen and two mangos in the submarine's store.
    PartySubmarineScriptTest() : PartySubmarineScriptTest("party-submarine-tutorial-seen") {}
    explicit PartySubmarineScriptTest(const std::string& scenario) : ScreenScriptFixture("party-submarine", scenario) {}

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }

    // The client started headless on this seed and taken by the party's icon to the island.
    void StartOnIsland(int seed)
    {
        engine::Random::Seed(seed);
        Host = render_test::StartHeadlessHost(_application, 1920, 1080);
        _pointer = Host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        ASSERT_TRUE(Play(*Host, View, "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n"));
        ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the party's icon takes the player to the party island";
    }

    std::unique_ptr<engine::EngineHost> Host;
    GameInputScriptView View;

    // The run's placed items stand whole above the screen's bottom edge: the
    // sea bed's on the bed, the others in the water.
    void ExpectItemsAboveTheBottomEdge()
    {
        auto* run = Open<PartySubmarineGameWindow>();
        ASSERT_NE(run, nullptr) << "the dive opens the run";
        const float bottom = engine::RectTransform::Ensure(run->GetGameObject()).WorldCorners()[0].y;
        int placed = 0;
        for (SubmarineGameItem* item : run->Layout.Items->AllItems()) {
            if (item->GetGameObject().ActiveInHierarchy()) {
                ++placed;
                EXPECT_GE(item->RectTransform().WorldCorners()[0].y, bottom) << item->GetGameObject().Name();
            }
        }
        EXPECT_GT(placed, 0) << "the run has placed its first patterns";
        ASSERT_NE(run->ingredientsPanel, nullptr);
        engine::GameObject* bar = TrainLayout::Node(run->GetGameObject(), "topBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_LE(run->ingredientsPanel->panel->WorldCorners()[1].y,
            engine::RectTransform::Ensure(*bar).WorldCorners()[0].y)
            << "the ingredients' strip hangs under the top bar";
    }

    // The top bar counts the run's coins under the party coin's own tile, the one the end window pays.
    void ExpectTheCoinCounterShowsThePartyCoin()
    {
        auto* run = Open<PartySubmarineGameWindow>();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(run->CollectCoin, nullptr);
        const auto* icon = run->CollectCoin->GetGameObject().GetComponent<engine::Image>();
        ASSERT_TRUE(icon != nullptr && icon->GetSprite());
        const auto shown = engine::SpriteStandIn::FromPath(icon->GetSprite()->PicturePath);
        const auto coin = run->Party->Submarine->Static()->CoinItem;
        ASSERT_NE(coin, nullptr);
        const auto paid = engine::SpriteStandIn::FromPath(ItemsIconFactory::StandInFor(*coin).PicturePath);
        ASSERT_TRUE(shown && paid);
        EXPECT_EQ(shown->Label, paid->Label) << "the coin counter's tile is the party coin's";
    }

private:
    engine::Disposable _pointer;
};

TEST_F(PartySubmarineScriptTest, TheLobbySellsItsStoreAndADiveEndsWithItsItemsBackInTheLobby)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(174));
    const std::string lobby = LOBBY;
    const std::filesystem::path lobbyShot = std::filesystem::temp_directory_path() / "h174-lobby.png";
    ASSERT_TRUE(Play(*Host, View, "wait 2\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\nwait-ui " + lobby
            + "mainView/startButton\nwait 1\nscreenshot " + lobbyShot.string() + "\n"));
    ASSERT_NE(Open<PartySubmarineWindow>(), nullptr) << "the party panel's button opens the lobby";

    ASSERT_TRUE(Play(*Host, View, "tap-ui " + lobby + "rightBtn\nwait 1\nwait-ui " + lobby + "storeView/buttonContainer/buttonSold\ntap-ui "
            + lobby + "storeView/buttonContainer/buttonSold\nwait-ui PartySubmarineStorageRemoveWindow/Content/Panel/applyButton\n"
            + "tap-ui PartySubmarineStorageRemoveWindow/Content/Panel/applyButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_store_clear").empty(); }));
    const auto cleared = Sent("party_submarine_store_clear");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].value("type", 0), 2) << cleared[0].dump();
    EXPECT_EQ(cleared[0].value("id", 0), PARTY) << cleared[0].dump();
    EXPECT_FALSE(FarmScriptRun::SavedRecord(_server)["story_actions"][std::to_string(PARTY)]["submarine"].contains("store"))
        << "the server emptied the store";

    const std::filesystem::path runShot = std::filesystem::temp_directory_path() / "h174-run.png";
    ASSERT_TRUE(Play(*Host, View, "tap-ui " + lobby + "mainView/startButton\n"));
    ASSERT_NE(Game::Loader(), nullptr);
    EXPECT_TRUE(Game::Loader()->IsShowing()) << "the loader covers the dive's start";
    ASSERT_TRUE(Play(*Host, View, "wait 3\n"));
    EXPECT_FALSE(Game::Loader()->IsShowing()) << "and goes once the run is open";
    ASSERT_NO_FATAL_FAILURE(ExpectItemsAboveTheBottomEdge());
    ASSERT_NO_FATAL_FAILURE(ExpectTheCoinCounterShowsThePartyCoin());
    ASSERT_TRUE(Play(*Host, View, "drag 1300 540 1100 620 0.5\nwait 1.5\n"
        "tap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.5\n"
        "screenshot " + runShot.string() + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_map_start").empty(); }));
    EXPECT_EQ(Sent("party_submarine_map_start").front().value("id", 0), PARTY);
    ASSERT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() != nullptr; })) << "the crash ends the run";
    const auto ended = Sent("party_submarine_map_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].contains("items")) << ended[0].dump();

    ASSERT_TRUE(Play(*Host, View, "wait 2\ntap-ui PartySubmarineEndGameWindow/Content/Panel/_okBtn\nwait 3\n"));
    EXPECT_EQ(Open<PartySubmarineGameWindow>(), nullptr) << "the end window's button closes the run";
    EXPECT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() == nullptr; })) << "and drops its items";
    EXPECT_NE(Open<PartySubmarineWindow>(), nullptr) << "over the reopened lobby";
    EXPECT_TRUE(render_test::Image(lobbyShot).Loaded());
    EXPECT_TRUE(render_test::Image(runShot).Loaded());
}

// The main view as a player taps through it: its texts keep their colours
// under the buttons' tint, the upgrade panel takes the dive's place with the
// fuel a dive needs, and the help shows the party's host by name where her
// picture has no art.
TEST_F(PartySubmarineScriptTest, TheMainViewKeepsItsTextsThroughTapsAndTheHelpNamesTheHost)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(175));
    const std::string lobby = LOBBY;
    const std::string main = lobby + "mainView/";
    ASSERT_TRUE(Play(*Host, View, "wait 2\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\nwait-ui " + main
            + "startButton\nwait 1\n"));
    PartySubmarineWindow* window = Open<PartySubmarineWindow>();
    ASSERT_NE(window, nullptr);
    PartySubmarineMainView& view = *window->mainView;
    ASSERT_GE(view.Upgrades().size(), 2u);
    const engine::Text* plus = view.openUpgradeButton->Icon()->GetGameObject().Find("text")->GetComponent<engine::Text>();
    const engine::Text* manipulator = view.Upgrades()[1]->title;
    ASSERT_TRUE(plus != nullptr && manipulator != nullptr);
    const engine::Color plusColor = plus->GetColor();
    const engine::Color titleColor = manipulator->GetColor();
    const engine::Color countColor = view.startCount->GetColor();

    // The second element's panel opened and closed by two taps on it.
    const std::string manipulatorItem = main + "upgradesPanel/PartySubmarineUpgradeItem[2]";
    const std::filesystem::path upgradeShot = std::filesystem::temp_directory_path() / "h175-upgrade.png";
    ASSERT_TRUE(Play(*Host, View, "tap-ui " + manipulatorItem + "\nwait 1\n"));
    EXPECT_EQ(view.ActiveUpgrade(), 1);
    ASSERT_TRUE(Play(*Host, View, "tap-ui " + manipulatorItem + "\nwait 1\ntap-ui " + main + "openUpgradeButton\nwait 1\nscreenshot "
            + upgradeShot.string() + "\n"));
    ASSERT_GE(view.ActiveUpgrade(), 0) << "the upgrade button opens an element's panel";
    EXPECT_FALSE(view.startCount->GetGameObject().ActiveInHierarchy()) << "no fuel count stands alone where the dive was";

    ASSERT_TRUE(Play(*Host, View, "tap-ui " + main + "openUpgradeButton\nwait 1\n"));
    EXPECT_EQ(view.ActiveUpgrade(), -1);
    EXPECT_TRUE(view.startCount->GetGameObject().ActiveInHierarchy()) << "back with the dive";
    EXPECT_EQ(plus->GetColor(), plusColor) << "the upgrade button's sign is still drawn on its white icon";
    EXPECT_EQ(manipulator->GetColor(), titleColor) << "a tapped element's title still reads on its light item";

    const std::filesystem::path helpShot = std::filesystem::temp_directory_path() / "h175-help.png";
    ASSERT_TRUE(Play(*Host, View, "tap-ui " + lobby + "helpBtn\nwait-ui CarouselHelpWindow\nwait 1\nscreenshot " + helpShot.string() + "\n"));
    const CarouselHelpWindow* help = Open<CarouselHelpWindow>();
    ASSERT_NE(help, nullptr) << "the help button opens the help pages";
    const engine::Image* host = help->person.Get();
    ASSERT_TRUE(host != nullptr && host->GetSprite());
    const auto standIn = engine::SpriteStandIn::FromPath(host->GetSprite()->PicturePath);
    ASSERT_TRUE(standIn.has_value()) << host->GetSprite()->PicturePath;
    EXPECT_EQ(standIn->Label, Utils::Localize("director_party1"));

    // The store still holds the mangos: the dive turns to the store and sends nothing.
    ASSERT_TRUE(Play(*Host, View, "tap-ui CarouselHelpWindow/Content/Panel/btnClose\nwait 1\ntap-ui " + main + "startButton\nwait 1\n"));
    EXPECT_EQ(window->CurrentView(), PartySubmarineWindow::STORE_VIEW);
    EXPECT_EQ(view.startCount->GetColor(), countColor) << "the dive's tap leaves the fuel count's colour to the fuel held";
    EXPECT_TRUE(Sent("party_submarine_map_start").empty());
    EXPECT_TRUE(render_test::Image(upgradeShot).Loaded());
    EXPECT_TRUE(render_test::Image(helpShot).Loaded());
}

// The player holds what the hull's next level costs: the upgrade panel's
// button sends "party_submarine_upgrade", and the answer raises the hull's bar
// and flashes the sparkle over the submarine, which goes out again.
TEST_F(PartySubmarineScriptTest, AnElementUpgradeRaisesItsBarAndFlashesTheSparkleOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(176));
    const std::string main = std::string(LOBBY) + "mainView/";
    ASSERT_TRUE(Play(*Host, View, "wait 2\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\nwait-ui " + main
            + "startButton\nwait 1\ntap-ui " + main + "openUpgradeButton\nwait-ui " + main + "upgradePanel/okButton\nwait 1\n"));
    PartySubmarineWindow* window = Open<PartySubmarineWindow>();
    ASSERT_NE(window, nullptr);
    const engine::GameObject& shine = window->mainView->sparkle->GetGameObject();
    EXPECT_FALSE(shine.ActiveSelf()) << "no sparkle before the upgrade";

    ASSERT_TRUE(Play(*Host, View, "tap-ui " + main + "upgradePanel/okButton\n"));
    ASSERT_TRUE(RunUntil([&shine] { return shine.ActiveSelf(); })) << "the upgrade flashes the sparkle";
    ASSERT_TRUE(RunUntil([&shine] { return !shine.ActiveSelf(); })) << "and the sparkle goes out when its animation ends";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_submarine_upgrade").empty(); }));
    EXPECT_EQ(Sent("party_submarine_upgrade").size(), 1u);
    ASSERT_TRUE(Play(*Host, View, "wait 1.5\n"));
    EXPECT_EQ(window->mainView->Upgrades()[0]->progressText->GetText(), "1/2") << "the hull's bar has moved to its second level";
}

// On the "party-submarine-dock" scenario the island has the submarine's dock
// and the player has seen the submarine's tutorial: a tap on the dock opens
// the lobby, which reads whole.
class PartySubmarineDockScriptTest : public PartySubmarineScriptTest {
protected:
    PartySubmarineDockScriptTest() : PartySubmarineScriptTest("party-submarine-dock") {}
};

TEST_F(PartySubmarineDockScriptTest, ATapOnTheDockOpensTheLobby)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(177));
    ASSERT_TRUE(Play(*Host, View, "wait 2\ntap-object party_dock\nwait-ui " + std::string(LOBBY) + "mainView/startButton\nwait 1\n"
            + "check-window PartySubmarineWindow\n"));
    EXPECT_NE(Open<PartySubmarineWindow>(), nullptr);
}

// On the "party-submarine-storage-full" scenario the party storage is full:
// the ingredients a dive catches go to the submarine's store, and taking the
// end window's catch opens the lobby with the notice and the store to sell them.
class PartySubmarineStorageFullScriptTest : public PartySubmarineScriptTest {
protected:
    PartySubmarineStorageFullScriptTest() : PartySubmarineScriptTest("party-submarine-storage-full") {}
};

TEST_F(PartySubmarineStorageFullScriptTest, ACatchWithoutRoomIsNoticedAndOffersTheStore)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(179));
    const std::string lobby = LOBBY;
    ASSERT_TRUE(Play(*Host, View, "wait 2\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\nwait-ui "
            + lobby + "mainView/startButton\nwait 1\ntap-ui " + lobby + "mainView/startButton\nwait 3\n"
            + "drag 1300 540 1100 620 0.5\nwait 1.5\ntap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.5\n"
            + "check-window PartySubmarineGameWindow\n"))
        << "the run reads whole, its tap button over the sea bed too";
    ASSERT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() != nullptr; })) << "the crash ends the run";
    const auto ended = Sent("party_submarine_map_end");
    ASSERT_EQ(ended.size(), 1u);
    const auto caught = ended[0].value("items", engine::json::Value::object());
    ASSERT_TRUE(caught.contains("3094") || caught.contains("3098")) << "the dive caught an ingredient: " << ended[0].dump();
    UserPartySubmarine* submarine = Open<PartySubmarineGameWindow>()->Party->Submarine.get();
    ASSERT_TRUE(RunUntil([submarine] { return !submarine->Store.IsEmpty(); })) << "the answer stores what had no room";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "h179-storage-full.png";
    ASSERT_TRUE(Play(*Host, View, "wait 2\ntap-ui PartySubmarineEndGameWindow/Content/Panel/_okBtn\nwait 3\nscreenshot "
            + shot.string() + "\n"));
    PartySubmarineWindow* reopened = Open<PartySubmarineWindow>();
    ASSERT_NE(reopened, nullptr) << "the lobby opens again";
    EXPECT_EQ(reopened->CurrentView(), PartySubmarineWindow::STORE_VIEW) << "on its store";
    EXPECT_NE(Open<InfoScreen>(), nullptr) << "under the notice that the storage had no room";
    EXPECT_TRUE(RunUntil([] { return PartySubmarineEndGameWindow::Instance.Get() == nullptr; })) << "the end window goes";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

// The sample player has seen none of the submarine's tutorial, so the party
// panel has no submarine button yet. The way in is a guest's wish for two
// tunas, a catch of the submarine, where the player holds one: the search
// button of the guest's bubble opens the lobby.
class PartySubmarineTutorScriptTest : public PartySubmarineScriptTest {
protected:
    static constexpr int TUNA = 1831;

    PartySubmarineTutorScriptTest() : PartySubmarineScriptTest("party-submarine-tuna-wish") {}

    // The "flash" commands that stored the launch stage alone.
    int LaunchFlashes() const
    {
        int count = 0;
        for (const auto& flash : Sent("flash")) {
            const auto stored = flash.value("sett", engine::json::Value::object());
            count += stored.size() == 1 && stored.value("party_sub_tut", 0) == 1 << PartySubmarineTutor::LaunchTutor ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PartySubmarineTutorScriptTest, TheFirstLobbyShowsOnlyTheLaunchTextAndTheStartStoresTheLaunchStage)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(178));
    ASSERT_TRUE(Play(*Host, View, "wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                                  "wait-ui PartyGuestBubbleBig/search\nwait 1\ntap-ui PartyGuestBubbleBig/search\n"
                                  "wait-ui startButton\nwait 2\n"));
    PartySubmarineWindow* lobby = Open<PartySubmarineWindow>();
    ASSERT_NE(lobby, nullptr) << "the search for the tuna opens the lobby";
    EXPECT_EQ(LineText(), Utils::Localize("submarine_tut_start")) << "the launch text alone";
    EXPECT_FALSE(lobby->CanClose.Value()) << "locked until the start";
    const std::filesystem::path lobbyShot = std::filesystem::temp_directory_path() / "h178p-launch.png";
    ASSERT_TRUE(Play(*Host, View, "screenshot " + lobbyShot.string() + "\n"));
    EXPECT_EQ(LaunchFlashes(), 0);

    ASSERT_TRUE(Play(*Host, View, "tap-ui startButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return LaunchFlashes() > 0; })) << "the start stores the launch stage";
    EXPECT_EQ(LaunchFlashes(), 1);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("party_sub_tut", 0), 1 << PartySubmarineTutor::LaunchTutor);
    EXPECT_TRUE(render_test::Image(lobbyShot).Loaded());
}

TEST_F(PartySubmarineTutorScriptTest, TheFirstDiveStoresItsAnimationBatteryAndFirstPartTextsEachAsItEnds)
{
    ASSERT_NO_FATAL_FAILURE(StartOnIsland(178));
    ASSERT_TRUE(Play(*Host, View, "wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                                  "wait-ui PartyGuestBubbleBig/search\nwait 1\ntap-ui PartyGuestBubbleBig/search\n"
                                  "wait-ui startButton\nwait 2\ntap-ui startButton\nwait 3\n"));
    ASSERT_NE(Open<PartySubmarineGameWindow>(), nullptr) << "the start launches the dive";
    const auto stored = [this] { return FarmScriptRun::SavedRecord(_server)["flash"].value("party_sub_tut", 0); };
    ASSERT_TRUE(Play(*Host, View, "key Escape\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([&] { return (stored() & 1 << PartySubmarineTutor::AnimTutor) != 0; }))
        << "the closed animated tutorial stores its stage";

    ASSERT_TRUE(Play(*Host, View, "drag 1300 540 1100 620 0.5\n"));
    // The first pattern lays an ingredient near the surface: its text may come before the battery's.
    const std::string battery = Utils::Localize("submarine_tut_battery_count");
    const std::string ingredient = Utils::Localize("party_sub_tut_ingredient");
    ASSERT_TRUE(RunUntil([&] { return LineText() == battery || LineText() == ingredient; })) << LineText();
    if (LineText() != battery) {
        ASSERT_TRUE(Play(*Host, View, "wait 1\ntap 300 300\nwait 0.5\n"));
        ASSERT_TRUE(UntilAnswered([&] { return (stored() & 1 << PartySubmarineTutor::IngredientTutor) != 0; }));
    }
    ASSERT_TRUE(RunUntil([&] { return LineText() == battery; })) << "the battery at the top";
    EXPECT_TRUE(Open<PartySubmarineGameWindow>()->GameController()->IsPaused());
    ASSERT_TRUE(Play(*Host, View, "wait 1\ntap 300 300\nwait 0.5\n"));
    ASSERT_TRUE(UntilAnswered([&] { return (stored() & 1 << PartySubmarineTutor::EnergyTutor) != 0; }));

    // A caught tool part's text pauses the run until a tap, once; which item is
    // caught first depends on the dive.
    if (RunUntil([] { return LineText() == Utils::Localize("submarine_tut_parts"); })) {
        EXPECT_TRUE(Open<PartySubmarineGameWindow>()->GameController()->IsPaused());
        EXPECT_EQ(stored() & 1 << PartySubmarineTutor::ToolsTutor, 0);
        ASSERT_TRUE(Play(*Host, View, "wait 1\ntap 300 300\nwait 0.5\n"));
        ASSERT_TRUE(UntilAnswered([&] { return (stored() & 1 << PartySubmarineTutor::ToolsTutor) != 0; }));
    }
    EXPECT_FALSE(PartySubmarineTutor::WasTutor(PartySubmarineTutor::UpgradeTutor)) << "the lobby's stages wait for it";
}

} // namespace
