// The party submarine lobby built from its template over a Hawaii party with
// the submarine's catalogue: one lobby for overlapping openings, the arrows and
// the store's empty hint, the informers, the store's cells, its sale and take,
// the dive's refusals, which element the upgrade button opens, the element
// bars, the upgrade panel's lines and price, the fuel entries, where reward
// items fly, the end window closing over the lobby, the run's exit question
// and its animated tutorial's text.

#include "game/Map/InstantMapLoader.h"
#include "game/User/Offers/Party/PartyFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/Areas/Area.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineData.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/General/ItemCountRemainsCollectView.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollItemViewContent.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineBuyFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineExitGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFreeFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameAnimTutorWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineRealFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStorageRemoveWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStoreView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Shop/UserShop.h"
#include "User/Map/UserMap.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small submarine catalogue, opens the lobby and its side windows through the window
// controller, and checks views, prices and queued actions against the user's data. The data comes
// first: tests set the store, the fuel and the upgrades, open the lobby, then drive it by its own
// click methods or by Tap. The inventory, the submarine's store and the queue of actions are
// shared between the lobby and the test, so one tap can be followed from the button to the amounts
// held. The item ids here must match the ones in the fixture's catalogue.
constexpr int CRYSTALS = 2;
constexpr int FUEL = 1860;
constexpr int SUB_COIN = 1861;
constexpr int GEAR = 1862;
constexpr int MANGO = 3094;
constexpr int COCONUT = 3098;
constexpr int PEARL = 7001;

// Holds a Hawaii party with one map and three elements. The party, the recorded bank windows and
// the controller are members, so a test can change the party's data before or after the lobby
// opens.
class PartySubmarineWindowTest : public test::PartyFixture {
protected:
    // Hull: levels with "sub" 10, 20, 25 (18) then 25, paid by 300 party coins, 2 pearls and a coconut;
    // Manipulator: a single level; Starter: a second level for 5 party coins.
    static constexpr const char* ELEMENTS = R"({
        "1": {"id": 1, "#id": "Hull", "levels": {"1": {"sub": [10, 20, 25]}, "2": {"sub": [25],
            "in_its": {"0": {"id": 7001, "cnt": 2}, "1": {"id": 1861, "cnt": 300}, "2": {"id": 3098, "cnt": 1}}}}},
        "2": {"id": 2, "#id": "Manipulator", "levels": {"1": {"sub": [5]}}},
        "4": {"id": 4, "#id": "Starter", "levels": {"1": {"sub": [5]}, "2": {"sub": [30],
            "in_its": {"0": {"id": 1861, "cnt": 5}}}}}})";
    // Tells the submarine which items play which part: 1861 is its coin, 1860 its fuel and 1862 to
    // 1864 its parts. These ids have to agree with the constants above and with the items loaded
    // in the constructor.
    static constexpr const char* SETTINGS = R"({"link_items": {"data": {"coin": {"item": 1861},
        "part_1": {"item": 1862}, "part_2": {"item": 1863}, "part_3": {"item": 1864}}},
        "fuel_item": {"data": {"1": {"item": 1860}}},
        "upgrade_items": {"data": {"1": {"item": 1864}, "2": {"item": 1862}, "3": {"item": 1863}}}})";
    // Fuel for crystals, for party coins and for coins, in this order in the shop.
    static constexpr const char* SHOP = R"({
        "1610": {"id": 1610, "item": 1860, "cnt": 3, "it_in": [{"id": 2, "cnt": 4}]},
        "1611": {"id": 1611, "item": 1860, "cnt": 1, "it_in": [{"id": 1861, "cnt": 5}]},
        "1612": {"id": 1612, "item": 1860, "cnt": 2, "it_in": [{"id": 1, "cnt": 100}]}})";

    // Sets up the user's services, then the party, and adds the party to the offers, where the
    // lobby's own opening looks for it.
    PartySubmarineWindowTest()
    {
        Load({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1", "type": "Common"},
            "2": {"id": 2, "#id": "Money2", "type": "Common"},
            "1860": {"id": 1860, "#id": "psub_fuel"}, "1861": {"id": 1861, "#id": "psub_coin"},
            "1862": {"id": 1862, "#id": "psub_gear"}, "1863": {"id": 1863, "#id": "psub_valve"},
            "1864": {"id": 1864, "#id": "psub_screw"},
            "3094": {"id": 3094, "#id": "mango", "store_clear_price": [{"id": 1861, "cnt": 2}, {"id": 1, "cnt": 5}]},
            "3098": {"id": 3098, "#id": "coconut", "store_clear_price": [{"id": 1861, "cnt": 1}]},
            "7001": {"id": 7001, "#id": "pearl"}}})"}});
        Game::Checks = std::make_shared<GameChecks>(BankWindows);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Shop = std::make_shared<UserShop>();
        if (auto shop = engine::json::FromText<UserShop::Section>(SHOP)) {
            Game::User->Shop->Update(&*shop);
        }
        Hawaii->Static = std::make_shared<PartyStaticData>();
        // The static data is loaded from the same kind of answer part as the server's files. Map 1
        // costs 2 fuel, the number the dive test relies on.
        Hawaii->Static->LoadWithCrc(*test::AnswerPart({{"party_submarine_settings.json", SETTINGS},
            {"party_submarine.json", ELEMENTS}, {"party_submarine_maps.json", R"({"1": {"id": 1, "fuel": 2}})"}}));
        Hawaii->TimeEnd = START + 86'400;
        // Free fuel can be had at 1800000600; the informer test sets its clock to exactly that
        // second.
        Submarine().Update(Record<PartySubmarineData>(R"({"map_id": 1, "free": 1800000600, "free_cnt": 2})"));
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(Hawaii);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    // The lobby's instance, the checks and the asset loader outlive a single test, so they are
    // reset here to keep one test from seeing another's. The assets manager may not exist, hence
    // the test for null.
    ~PartySubmarineWindowTest() override
    {
        PartySubmarineWindow::Instance = {};
        Game::Checks.reset();
        if (AssetsManager* assets = AssetsManager::Instance()) {
            assets->Loader.reset();
        }
    }

    UserPartySubmarine& Submarine() { return *Hawaii->Submarine; }
    // The party is handed straight to Init, so this way in needs no skeleton load and no search
    // among the offers, unlike PartySubmarineWindow::Of.
    PartySubmarineWindow& Open()
    {
        auto* window = Windows->ScreenChange<PartySubmarineWindow>(
            false, [this](PartySubmarineWindow& lobby) { lobby.Init(Hawaii, nullptr); }, false);
        EXPECT_NE(window, nullptr);
        Frames(3);
        return *window;
    }
    // Takes the store as JSON that maps item ids to counts, so {"3094": 2} stands for two mangoes.
    void Store(const std::string& items) { Submarine().Store.Update(Record<PartySubmarineStore>(items)); }
    // The id has to be in the loaded catalogue, since the result is dereferenced.
    static const Item& Of(int id) { return *Game::Static->Items->Get(id); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    static int Held(int item) { return Items().Get(item, 1); }
    // Goes through the open windows by type, so a second lobby would be counted even if the static
    // instance pointed to one of them.
    int LobbiesOpen() const
    {
        int lobbies = 0;
        for (AbstractWindow* window : Windows->OpenWindows()) {
            lobbies += dynamic_cast<PartySubmarineWindow*>(window) != nullptr ? 1 : 0;
        }
        return lobbies;
    }

    std::shared_ptr<test::RecordingBankWindows> BankWindows = std::make_shared<test::RecordingBankWindows>();
    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(1551);
    WindowsController* Windows = nullptr;
};

// The second opening comes while the first still loads and must end in the same window. Once that
// load is done a further call returns the lobby on screen, and after a close it makes a new one.
TEST_F(PartySubmarineWindowTest, OpeningsThatOverlapTheSkeletonLoadMakeOneLobby)
{
    // With a loader in place the skeleton arrives over frames, which gives the two calls the
    // chance to overlap.
    AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    auto first = PartySubmarineWindow::Of(Windows);
    auto second = PartySubmarineWindow::Of(Windows);
    EXPECT_TRUE(first.IsPending()) << "the skeleton loads over frames";
    Frames(3);
    PartySubmarineWindow* lobby = nullptr;
    // Attached after the load has ended: a settled promise still calls the handler, so no frame is
    // needed before the checks.
    first.Done([&lobby](PartySubmarineWindow* window) { lobby = window; });
    PartySubmarineWindow* shared = nullptr;
    second.Done([&shared](PartySubmarineWindow* window) { shared = window; });
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(shared, lobby);
    EXPECT_EQ(LobbiesOpen(), 1);
    EXPECT_EQ(PartySubmarineWindow::Instance.Get(), lobby);

    auto again = PartySubmarineWindow::Of(Windows);
    EXPECT_FALSE(again.IsPending()) << "the lobby on screen answers at once";

    // The finished load leaves the next opening free: a new lobby once this one closed.
    lobby->Close();
    Frames(3);
    auto reopened = PartySubmarineWindow::Of(Windows);
    Frames(3);
    PartySubmarineWindow* next = nullptr;
    reopened.Done([&next](PartySubmarineWindow* window) { next = window; });
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(LobbiesOpen(), 1);
}

// The party is looked up in the user's offers, so clearing them is enough. The refusal comes
// within the call and no lobby is made.
TEST_F(PartySubmarineWindowTest, WithoutAHawaiiPartyTheOpeningIsRefused)
{
    Game::User->Offers->All.clear();
    std::string error;
    PartySubmarineWindow::Of(Windows).Catch([&error](const std::exception_ptr& failure) {
        try {
            // An exception_ptr gives no access to its text, so it is thrown again to read the
            // message.
            std::rethrow_exception(failure);
        } catch (const std::exception& refusal) {
            error = refusal.what();
        }
    });
    EXPECT_EQ(error, "No party");
    EXPECT_EQ(LobbiesOpen(), 0);
}

// The views form a ring: the store lies right of the main view, the fuel view right of the store
// and also left of the main view. An arrow towards the empty store is ignored instead of skipping
// on to the view behind it.
TEST_F(PartySubmarineWindowTest, TheArrowsTurnTheViewsAndAnEmptyStoreKeepsTheView)
{
    PartySubmarineWindow& lobby = Open();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::MAIN_VIEW);
    EXPECT_EQ(lobby.title->GetText(), Game::Localize("submarine_main_bm_1"));
    lobby.OnRightClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::MAIN_VIEW) << "the store is empty";
    lobby.OnLeftClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::FUEL_VIEW);
    EXPECT_EQ(lobby.leftBtn->Text(), Game::Localize("psubmarine_main_bm_3"));
    lobby.OnLeftClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::FUEL_VIEW) << "towards the empty store";

    // With two mangoes stored the same left arrow that was refused above now goes through.
    Store(R"({"items": {"3094": 2}})");
    lobby.OnLeftClick();
    ASSERT_EQ(lobby.CurrentView(), PartySubmarineWindow::STORE_VIEW);
    EXPECT_EQ(lobby.title->GetText(), Game::Localize("party_submarine_store"));
    EXPECT_TRUE(lobby.storeView->buttonContainer->ActiveSelf());
    EXPECT_FALSE(lobby.toolPanel->ActiveSelf());
    EXPECT_FALSE(lobby.fuelPanel->GetGameObject().ActiveSelf());
    lobby.OnRightClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::FUEL_VIEW);
    EXPECT_TRUE(lobby.toolPanel->ActiveSelf());
    EXPECT_FALSE(lobby.storeView->buttonContainer->ActiveSelf());
}

// An informer points towards the fuel view while free fuel is waiting: left from the main view,
// right from the store, and neither in the fuel view itself.
TEST_F(PartySubmarineWindowTest, InformersWaitForTheLaunchTutorialAndShunTheFuelView)
{
    SetNow(1'800'000'600);
    PartySubmarineWindow& lobby = Open();
    ASSERT_TRUE(Submarine().CanGetFreeFuel());
    lobby.OnTimer();
    EXPECT_FALSE(lobby.leftInformer->ActiveSelf()) << "before the launch tutorial";

    // The setting is a bit mask of finished tutorials, so the launch tutorial is marked by its own
    // bit.
    Game::User->Settings->Set(PartySubmarineTutor::KEY, 1 << PartySubmarineTutor::LaunchTutor, false);
    Store(R"({"items": {"3094": 1}})");
    struct Case {
        int View;
        bool Left;
        bool Right;
    };
    for (const Case& shown : {Case{PartySubmarineWindow::MAIN_VIEW, true, false}, Case{PartySubmarineWindow::FUEL_VIEW, false, false},
             Case{PartySubmarineWindow::STORE_VIEW, false, true}}) {
        lobby.ChangeView(shown.View);
        // The informers are brought up to date by the timer, so it is called by hand after the
        // change of view.
        lobby.OnTimer();
        EXPECT_EQ(lobby.leftInformer->ActiveSelf(), shown.Left) << shown.View;
        EXPECT_EQ(lobby.rightInformer->ActiveSelf(), shown.Right) << shown.View;
    }
}

// An empty store is padded to 18 cells, while 20 stored items get 20, so the minimum is no upper
// limit.
TEST_F(PartySubmarineWindowTest, TheStoreShowsEighteenCellsAtLeast)
{
    for (const auto& [stored, cells] : std::map<int, int>{{0, 18}, {20, 20}}) {
        std::string items;
        for (int k = 0; k < stored; ++k) {
            // Adds a comma before each entry but the first, giving "4000": 1, "4001": 1 and so on.
            // The ids are not in this fixture's catalogue; what matters is that they differ, as
            // one id would make one entry.
            items += (k > 0 ? ", \"" : "\"") + std::to_string(4000 + k) + "\": 1";
        }
        Submarine().Store.Clear();
        Store("{\"items\": {" + items + "}}");
        PartySubmarineWindow& lobby = Open();
        EXPECT_EQ(lobby.storeView->CellsCount(), cells) << stored << " stored";
        lobby.Close();
        Frames(2);
    }
}

// Reads the count from the first row's content, which proves that the row is filled and not just
// present. The frames after the change of view let the scroll list lay out its rows.
TEST_F(PartySubmarineWindowTest, TheStoreShowsWhatTheSubmarineBroughtInItsFirstCellFromTheLeft)
{
    Submarine().Store.Clear();
    Store(R"({"items": {"3094": 2}})");
    PartySubmarineWindow& lobby = Open();
    lobby.ChangeView(PartySubmarineWindow::STORE_VIEW);
    Frames(3);
    const auto& rows = lobby.storeView->scrollViewAdvanced->Items();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front()->IsVisible()) << "the list starts at its left edge, not centred";
    const ScrollItemViewContent* content = rows.front()->Content.Get();
    ASSERT_NE(content, nullptr);
    const auto* cell = Utils::GetChildComponentByName<ItemCountView>(content->GetGameObject(), "item");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Count(), 2);
    lobby.Close();
    Frames(2);
}

TEST_F(PartySubmarineWindowTest, SellingTheStorePaysTheSummedPricesAndQueuesTheSale)
{
    // Two mangoes give 2 x 2 = 4 party coins and 2 x 5 = 10 coins, three coconuts 3 x 1 = 3 party
    // coins. The party coins merge into one entry of 7.
    EXPECT_EQ(PartySubmarineStoreView::SellPrice({ItemCount(MANGO, 2), ItemCount(COCONUT, 3)}),
        (std::vector<ItemCount>{ItemCount(SUB_COIN, 7), ItemCount(1, 10)}))
        << "two stacks priced in party coins sum them";

    Store(R"({"items": {"3094": 2, "3098": 3}})");
    PartySubmarineWindow& lobby = Open();
    lobby.ChangeView(PartySubmarineWindow::STORE_VIEW);
    // This tap sells nothing yet: it opens the confirmation, whose apply button makes the sale.
    Tap(*lobby.storeView->buttonSold);
    Frames(2);
    auto* confirm = Windows->GetOpenWindow<PartySubmarineStorageRemoveWindow>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->applyButton, nullptr);
    Tap(*confirm->applyButton);
    Frames(2);
    EXPECT_EQ(Held(SUB_COIN), 7);
    EXPECT_EQ(Held(1), 10);
    EXPECT_TRUE(Submarine().Store.IsEmpty());
    // The sale has emptied the store, so the lobby leaves its view and the cells fall back to the
    // minimum.
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::MAIN_VIEW);
    EXPECT_EQ(lobby.storeView->CellsCount(), PartySubmarineStoreView::MIN_CELLS_COUNT);
    ASSERT_EQ(Actions(), (std::vector<std::string>{"party_submarine_store_clear"}));
    EXPECT_EQ(Queued[0].value("type", 0), 2);
    // The id is the one the party was constructed with, so the queued sale names the right offer.
    EXPECT_EQ(Queued[0].value("id", 0), 1551);
}

// The store is looked at before the fuel: with goods stored the first click turns to the store,
// and after they are cleared the second one finds 1 fuel for a map that needs 2.
TEST_F(PartySubmarineWindowTest, ADiveWithAStoreOrWithoutFuelTurnsTheViewAndSendsNothing)
{
    PartySubmarineWindow& lobby = Open();
    int started = 0;
    // The callback runs on the first click although that dive is refused, and it does not run
    // again on the second.
    lobby.OnStartCallback = [&started] { ++started; };
    Store(R"({"items": {"3094": 1}})");
    lobby.OnStartClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::STORE_VIEW);
    Submarine().Store.Clear();
    Hold({{FUEL, 1}});
    lobby.OnStartClick();
    EXPECT_EQ(lobby.CurrentView(), PartySubmarineWindow::FUEL_VIEW) << "the map needs 2";
    EXPECT_EQ(started, 1) << "the tutorial's callback runs once";
    EXPECT_TRUE(Queued.empty());
    EXPECT_EQ(lobby.mainView->startCount->GetText(), "2");
}

// An affordable upgrade wins over an earlier element that is merely not maxed. The result is a
// position in the list of elements, not an element id: the starter has id 4 but position 2. With
// nothing left to upgrade it is -1.
TEST_F(PartySubmarineWindowTest, TheUpgradeButtonOpensTheAffordableElementElseTheFirstNotMaxed)
{
    struct Case {
        const char* Name;
        std::map<int, int> Held;
        std::string Upgrades;
        int Opened;
    };
    const std::vector<Case> cases = {
        {"nothing affordable: the hull, first not maxed", {}, "{}", 0},
        {"the starter is affordable though the hull is not maxed", {{SUB_COIN, 5}}, "{}", 2},
        {"every element at its last level", {{SUB_COIN, 5}}, R"({"1": 2, "4": 2})", -1},
    };
    for (const Case& shown : cases) {
        Hold(shown.Held);
        // An empty record puts the elements at their first level, and it is set before the
        // opening, so the lobby is built with the levels of the case.
        Submarine().Update(Record<PartySubmarineData>(R"({"upgrd": )" + shown.Upgrades + "}"));
        PartySubmarineWindow& lobby = Open();
        PartySubmarineMainView& main = *lobby.mainView;
        ASSERT_EQ(main.Upgrades().size(), 3u) << shown.Name;
        main.OnOpenUpgradeClick();
        EXPECT_EQ(main.ActiveUpgrade(), shown.Opened) << shown.Name;
        EXPECT_EQ(main.upgradePanel->GetGameObject().ActiveSelf(), shown.Opened >= 0) << shown.Name;
        // The panel and the start button take turns: one is hidden while the other shows.
        EXPECT_EQ(main.startButton->GetGameObject().ActiveSelf(), shown.Opened < 0) << shown.Name;
        EXPECT_FALSE(main.upgradeAlarm->ActiveSelf()) << shown.Name;
        // A second click closes the panel again; when nothing was opened the answer simply stays
        // -1.
        main.OnOpenUpgradeClick();
        EXPECT_EQ(main.ActiveUpgrade(), -1) << shown.Name;
        lobby.Close();
        Frames(2);
    }
}

TEST_F(PartySubmarineWindowTest, AnElementBarShowsWholeLevelsAndItsCapNearTheEnd)
{
    PartySubmarineWindow& lobby = Open();
    PartySubmarineUpgradeItem& hull = *lobby.mainView->Upgrades()[0];
    // A maximum of 4 makes the fractions below easy to read; it is set on the bar itself, apart
    // from the hull's two levels.
    hull.progress->SetMaxValue(4);
    struct Case {
        float Value;
        const char* Text;
        bool Cap;
    };
    // Halves go to the even number, so 2.5 reads 2 and 3.5 reads 4. The end cap has its own limit,
    // off at 3.79 and on at 3.8, though both read 4/4.
    for (const Case& shown : {Case{2.5f, "2/4", false}, Case{3.5f, "4/4", false}, Case{3.79f, "4/4", false}, Case{3.8f, "4/4", true}}) {
        // A duration of zero puts the value in place within the call, so the text can be read
        // without a frame.
        hull.AnimateProgress(shown.Value, 0).Done();
        EXPECT_EQ(hull.progressText->GetText(), shown.Text) << shown.Value;
        EXPECT_EQ(hull.fillEnd->ActiveSelf(), shown.Cap) << shown.Value;
    }
    bool ended = false;
    // The timed path is checked too: the bar runs back from 3.8 to 1 and its promise resolves when
    // it arrives.
    hull.AnimateProgress(1, PartySubmarineUpgradeItem::PROGRESS_DURATION).Done([&ended] { ended = true; });
    Frames(60);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(hull.progress->Value(), 1);
    EXPECT_EQ(hull.progressText->GetText(), "1/4");
}

TEST_F(PartySubmarineWindowTest, TheUpgradePanelShowsTheGainAndThePriceAndNothingOfThemWhenMaxed)
{
    PartySubmarineWindow& lobby = Open();
    PartySubmarineMainView& main = *lobby.mainView;
    PartySubmarineUpgradePanel& panel = *main.upgradePanel;
    main.OpenUpgradePanel(0);
    // The hull's first level averages (10 + 20 + 25) / 3 = 18 in whole numbers, shown as 118%. The
    // next level's 25 gives 125%, a gain of 7.
    EXPECT_EQ(panel.improveFrom->GetText(), Game::Localize("submarine_Hull_energy") + ": 118%");
    EXPECT_EQ(panel.improveTo->GetText(), "125% (7%)");
    std::vector<int> order;
    // The catalogue lists the price as pearl, party coin, coconut, so the order found here is made
    // by sorting and not taken over from the data.
    for (const ItemCount& price : panel.UpgradePrice()) {
        order.push_back(price.ItemId);
    }
    EXPECT_EQ(order, (std::vector<int>{SUB_COIN, COCONUT, PEARL})) << "party coins first, then by id";
    ASSERT_GE(panel.Tools().size(), 3u);
    EXPECT_EQ(panel.Tools()[0]->GetItem()->Id, SUB_COIN);

    // A maxed element's panel, opened by its owner the tutorial way, has no next level to show.
    panel.GetGameObject().SetActive(true);
    // The manipulator has one level, so it is maxed from the start.
    panel.Active(main.Upgrades()[1]);
    EXPECT_FALSE(panel.improveTo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.okButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.toolPanel->ActiveSelf());
    // The energy name is not always the element's own: the hull keeps its name in the text key
    // above, the manipulator answers with another.
    EXPECT_EQ(PartySubmarineUpgradePanel::EnergyName("Manipulator"), "Periscope");
}

TEST_F(PartySubmarineWindowTest, FuelEntriesComeFreeFirstThenShopOffersWithMoneyPricesLast)
{
    // Set before the opening, because the list of entries is built with the lobby.
    Submarine().BankPos = 0;
    PartySubmarineWindow& lobby = Open();
    const auto& entries = lobby.fuelView->AllItems();
    ASSERT_EQ(entries.size(), 4u) << "no bank position, no real-money entry";
    EXPECT_NE(dynamic_cast<PartySubmarineFreeFuelItem*>(entries[0]), nullptr);
    std::vector<int> offers;
    // Starts at 1 because the free entry comes first and has no shop item. The cast to a reference
    // throws when an entry is of another type, so a wrong kind fails the test as well.
    for (std::size_t k = 1; k < entries.size(); ++k) {
        offers.push_back(dynamic_cast<PartySubmarineBuyFuelItem&>(*entries[k]).ShopItem()->Id);
    }
    // The shop lists 1610, 1611, 1612. The party coin offer moves to the front, and the crystal
    // and coin offers keep their order behind it.
    EXPECT_EQ(offers, (std::vector<int>{1611, 1610, 1612}));
    for (const PartySubmarineFuelItem* entry : entries) {
        ASSERT_NE(entry->fuelImage, nullptr);
        EXPECT_TRUE(entry->fuelImage->GetSprite().has_value()) << "each entry shows the fuel it gives";
    }

    auto& crystals = dynamic_cast<PartySubmarineBuyFuelItem&>(*entries[2]);
    EXPECT_TRUE(crystals.IsPremiumPrice());
    EXPECT_FALSE(crystals.IsLocked()) << "no crystals held, yet never locked";
    // The last offer costs 100 coins, which are not held. A lack of coins locks an entry, a lack
    // of crystals does not.
    EXPECT_TRUE(dynamic_cast<PartySubmarineBuyFuelItem&>(*entries[3]).IsLocked());
    Tap(*crystals.button);
    EXPECT_EQ(Held(FUEL), 0) << "a premium price wants a second tap";
}

// The offer costs 5 party coins, so 4 keep it locked and unmarked and 5 do both: unlock it and
// show its informer.
TEST_F(PartySubmarineWindowTest, APartyCoinOfferMarksItselfOnceItsPriceIsHeld)
{
    for (const auto& [coins, marked] : std::map<int, bool>{{4, false}, {5, true}}) {
        Hold({{SUB_COIN, coins}});
        PartySubmarineWindow& lobby = Open();
        // Position 1 is the party coin offer, right behind the free entry.
        auto& offer = dynamic_cast<PartySubmarineBuyFuelItem&>(*lobby.fuelView->AllItems()[1]);
        EXPECT_EQ(offer.informer->ActiveSelf(), marked) << coins;
        EXPECT_EQ(offer.IsLocked(), !marked) << coins;
        lobby.Close();
        Frames(2);
    }
}

// A drop target is the object a flying reward heads for. It is null for an item without a counter
// in the lobby, such as crystals, and also while the counters are hidden or once the lobby has
// closed.
TEST_F(PartySubmarineWindowTest, RewardItemsFlyToTheirShownCounters)
{
    PartySubmarineWindow& lobby = Open();
    ASSERT_EQ(lobby.ToolViews().size(), 3u);
    EXPECT_EQ(lobby.ToolViews()[0]->GetItem()->Id, GEAR) << "the tools by item id";
    EXPECT_EQ(lobby.GetDropTarget(Of(GEAR)), &lobby.ToolViews()[0]->GetGameObject());
    EXPECT_EQ(lobby.GetDropTarget(Of(FUEL)), &lobby.fuelPanel->GetGameObject());
    EXPECT_EQ(lobby.GetDropTarget(Of(SUB_COIN)), &lobby.coinsPanel->GetGameObject());
    EXPECT_EQ(lobby.GetDropTarget(Of(CRYSTALS)), nullptr);
    Store(R"({"items": {"3094": 1}})");
    lobby.ChangeView(PartySubmarineWindow::STORE_VIEW);
    EXPECT_EQ(lobby.GetDropTarget(Of(FUEL)), nullptr) << "the counters are hidden in the store view";
    lobby.Close();
    EXPECT_EQ(lobby.GetDropTarget(Of(GEAR)), nullptr);
    EXPECT_EQ(PartySubmarineWindow::Instance.Get(), nullptr);
}

// CanClose holds back the player, not the window's own end: DropAndHide closes it all the same and
// resolves the close promise. The lobby beneath must stay open.
TEST_F(PartySubmarineWindowTest, TheEndWindowClosesOverTheLobbyOnceItsOpeningHasEnded)
{
    PartySubmarineWindow& lobby = Open();
    auto* end = Windows->ScreenChange<PartySubmarineEndGameWindow>(false,
        [this](PartySubmarineEndGameWindow& window) { window.Init(Submarine(), {{MANGO, 2}}, 100, false, [] {}); }, false);
    ASSERT_NE(end, nullptr);
    Frames(2);
    EXPECT_FALSE(end->CanClose.Value()) << "the player cannot close it";
    bool closed = false;
    end->ClosePromise().Done([&closed] { closed = true; });
    end->DropAndHide();
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(lobby.WasClose());
}

// A plain close counts as going on with the run, so the window has to remember that it was
// answered: the exit button must not be followed by a second answer when it closes.
TEST_F(PartySubmarineWindowTest, TheRunsExitQuestionGoesOnUnlessItsExitButtonIsTapped)
{
    for (const bool exit : {false, true}) {
        int exits = 0;
        int goesOn = 0;
        auto* question = Windows->ScreenChange<PartySubmarineExitGameWindow>(false,
            [&](PartySubmarineExitGameWindow& window) {
                window.Init(Submarine(), {}, 120, [&exits] { ++exits; }, [&goesOn] { ++goesOn; });
            },
            false);
        ASSERT_NE(question, nullptr);
        // No items are passed to Init, so the first view in the container stays hidden.
        EXPECT_FALSE(question->upgradeItemsContainer->Children().front()->ActiveSelf()) << "no items, no view";
        if (exit) {
            Tap(*question->exitBtn);
        } else {
            question->Close();
        }
        // Closes once more in both cases, to show that neither callback runs a second time.
        question->Close();
        EXPECT_EQ(exits, exit ? 1 : 0);
        EXPECT_EQ(goesOn, exit ? 0 : 1) << "answered once";
        Frames(2);
    }
}

TEST_F(PartySubmarineWindowTest, TheRunsAnimatedTutorialSaysHowToLaunchAndItsButtonClosesIt)
{
    auto* tutor = Windows->ScreenChange<PartySubmarineGameAnimTutorWindow>(
        false, [](PartySubmarineGameAnimTutorWindow& window) { window.Init(); }, false);
    ASSERT_NE(tutor, nullptr);
    Frames(2);
    ASSERT_NE(tutor->text.Get(), nullptr);
    EXPECT_EQ(tutor->text->GetText(), Utils::Localize("submarine_launch_tutor_desc"));
    ASSERT_NE(tutor->continueText.Get(), nullptr);
    EXPECT_EQ(tutor->continueText->GetText(), Utils::Localize("tutor_tap_to_continue"));
    EXPECT_NE(tutor->imageContainer.Get(), nullptr) << "the launch's picture, which fades in once the window is open";
    // The button is looked up by its name in the template, so renaming it there would break this
    // tap.
    Tap(*Utils::GetChildComponentByName<BasicButton>(tutor->GetGameObject(), "closeButton"));
    EXPECT_TRUE(tutor->WasClose());
    Frames(2);
}

// The ingredients the submarine brought home and the storage had no room for
// count on the party's island and are spent before the inventory's.
TEST_F(PartySubmarineWindowTest, TheStoresIngredientsCountOnThePartysIslandAndAreSpentFirst)
{
    constexpr int ISLAND = 3000;
    // The type on the catalogue's mango is what makes it a party ingredient here. The coconut
    // keeps its own type and therefore counts nothing from the store.
    Game::Static->Items->Get(MANGO)->Type = "party_submarine";
    Hawaii->Type = "party_hawaii";
    Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
    // Ties the island to the party by the same type text, so the party's type has to be set first.
    Game::User->UserStories->GetLocationById(ISLAND).Time.SubType = Hawaii->Type;
    Store(R"({"items": {"3094": 3}})");
    Hold({{MANGO, 4}});

    EXPECT_EQ(Of(MANGO).ExtraCount(ISLAND), 3);
    EXPECT_EQ(Of(MANGO).ExtraCount(ISLAND + 1), 0) << "another island has no such store";
    EXPECT_EQ(Of(COCONUT).ExtraCount(ISLAND), 0) << "only a party ingredient";
    // 3 in the store and 4 in the inventory make 7 on the island; another area sees the 4 of the
    // inventory.
    EXPECT_EQ(Items().GetCountFromAreaAndMain(MANGO, false, ISLAND), 7);
    EXPECT_EQ(Of(MANGO).UserAmountFromAreaAndMain(ISLAND, false), 7);
    EXPECT_EQ(Items().GetCountFromAreaAndMain(MANGO, false, 1), 4) << "the farm alone";

    // Spending takes from the store of the island on screen.
    auto area = std::make_shared<Area>();
    // The map is loaded with the island's id, because spending looks at the area on screen and not
    // just at the id passed in.
    area->SetId(ISLAND);
    UserMap island("me", area);
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();
    engine::Promise<void> loading = Game::MapLoader->Load(MapKind::DefMap, island);
    // Loading takes frames; the limit of 50 keeps a load that never ends from hanging the test,
    // and the check for a map then fails.
    for (int frame = 0; frame < 50 && loading.IsPending(); ++frame) {
        Frame();
    }
    ASSERT_NE(Game::Map(), nullptr);
    // Of the 5 mangoes, 3 come from the store and 2 from the inventory, which keeps 4 - 2 = 2.
    Items().RemovePartyItems({ItemCount(MANGO, 5)}, ISLAND);
    EXPECT_EQ(Of(MANGO).ExtraCount(ISLAND), 0);
    EXPECT_EQ(Held(MANGO), 2) << "the shortfall comes from the inventory";
    // The map is unloaded while its loader still exists, and a few frames pass before the loader
    // and the stories, which were built on a raw pointer to the user, are dropped.
    Game::MapLoader->UnloadCurrentMap().Done();
    Frames(3);
    Game::MapLoader.reset();
    Game::User->UserStories.reset();
}

} // namespace
