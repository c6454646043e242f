// The sawmill window: its price, moving the goods into the storages (or to a
// storage's upgrade when they do not fit), selling them, following the
// sawmill storage while open, and staying open until one of the two.

#include "game/User/Map/MapFixture.h"

#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/SawMill/SawMillWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the sawmill storage 4 planks and 3 beams on a farm with a silo and a shed, then opens the
// window on those goods and taps its buttons. Results are read from three places: the inventory,
// the sawmill storage and the queue of commands. The constructor builds the user's maps, settings
// and sawmill storage in turn and fills the storage last, so each test starts from the same stock.
class SawMillWindowTest : public test::MapFixture {
protected:
    static constexpr int PLANK = 70;  // shed goods, selling for 3 coins
    static constexpr int BEAM = 71;   // shed goods, selling for 5 coins
    static constexpr int WHEAT = 72;  // silo goods, selling for 2 coins
    // Must equal the slots of shed level 2 in the JSON below.
    static constexpr int SHED_SLOTS = 10;

    SawMillWindowTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "70": {"id": 70, "#id": "plank", "type": "shed", "def_money1": 3},
                "71": {"id": 71, "#id": "beam", "type": "shed", "def_money1": 5},
                "72": {"id": 72, "#id": "wheat", "type": "silos", "def_money1": 2}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {}, "2": {"slots": 50}}}},
                "shed": {"310": {"id": 310, "#id": "shed", "lvls": {"1": {}, "2": {"slots": 10}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // Both storages stand at level 2, the level whose record has slots: 50 for the silo and 10
        // for the shed.
        ServerUserMap record = MapRecord(R"({"map": [[10, 300], [11, 310]],
            "objects": {"10": {"c": 50, "l": 2}, "11": {"c": 10, "l": 2}}})");
        Farm().Update(&record);
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->WOOD_CLEAR_STORE_K = 0.5f;
        Game::User->UserSawmillStorage = std::make_shared<UserSawmillStorage>(*Game::User);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Store({ItemCount(PLANK, 4), ItemCount(BEAM, 3)});
        // Whatever the setup queued is forgotten, so the tests see only the commands that their
        // own steps cause.
        Queued.clear();
    }
    // The storage was built on a reference to the user, so it is released here, before the base
    // fixture is torn down.
    ~SawMillWindowTest() override { Game::User->UserSawmillStorage.reset(); }

    static UserSawmillStorage& Sawmill() { return *Game::User->UserSawmillStorage; }
    static void Store(const std::vector<ItemCount>& items) { Sawmill().AddItems(&items); }
    // Takes the goods stored at this moment and runs three frames before handing the window back.
    SawMillWindow* Open()
    {
        SawMillWindow* window = SawMillWindow::Of(*Windows, Sawmill().StoredItems());
        Frames(3);
        return window;
    }
    // Only compares addresses and never reads through the pointer, so it can be asked about a
    // window that has already been destroyed.
    bool IsOpen(const SawMillWindow* window) const
    {
        const auto open = Windows->OpenWindows();
        return std::find(open.begin(), open.end(), window) != open.end();
    }
    // A fatal assertion leaves only this function, so after a null button the calling test still
    // runs on.
    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    // The clear type of each queued "woodclrstore", and whether it carried items.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const auto& command : Queued) {
            if (command.at("action").get<std::string>() == "woodclrstore") {
                commands.push_back(std::to_string(command.at("clear_type").get<int>())
                    + (command.contains("its") ? " with items" : ""));
            }
        }
        return commands;
    }

    WindowsController* Windows = nullptr;
};

// The money is summed over all items before scaling and rounding: 4 x 3 + 3 x 5 = 27, and half of
// that, 13.5, becomes 14. A third of 2 coins is about 0.67 and becomes 1, while an empty list
// stays at 0.
TEST_F(SawMillWindowTest, ThePriceIsTheScaledSellMoneyRoundedUp)
{
    struct Case {
        const char* name;
        float factor;
        std::vector<ItemCount> items;
        int price;
    };
    for (const Case& c : {Case{"4 x 3 and 3 x 5 at a half", 0.5f, {ItemCount(PLANK, 4), ItemCount(BEAM, 3)}, 14},
             Case{"the same at the full price", 1.0f, {ItemCount(PLANK, 4), ItemCount(BEAM, 3)}, 27},
             Case{"a third of 2 coins", 1.0f / 3, {ItemCount(WHEAT, 1)}, 1}, Case{"no items", 0.5f, {}, 0}}) {
        SCOPED_TRACE(c.name);
        Game::Static->Settings->WOOD_CLEAR_STORE_K = c.factor;
        SawMillWindow* window = SawMillWindow::Of(*Windows, c.items);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetPrice(), c.price);
        // The window refuses to close until a choice is made, so the flag is raised by hand; the
        // frames after Close let it go before the next case opens another.
        window->CanClose.SetValue(true);
        window->Close();
        Frames(30);
    }
}

TEST_F(SawMillWindowTest, SellingPaysTheCoinsOnceEmptiesTheSawmillAndCloses)
{
    SawMillWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemViews().size(), 2U);

    Tap(window->sellButton.Get());

    // The balance starts at zero, so exactly 14 means the price was paid once.
    EXPECT_EQ(Items().Get(1, 1), 14);
    EXPECT_EQ(Items().Get(PLANK, 1), 0) << "sold goods never reach the shed";
    EXPECT_TRUE(Sawmill().StoredItems().empty());
    // Selling sends a single command with clear type 1, and it carries no item list.
    EXPECT_EQ(Commands(), std::vector<std::string>{"1"});
    EXPECT_FALSE(IsOpen(window));
}

// The shed starts empty and has 10 slots, so the 4 planks and 3 beams, 7 in all, fit.
TEST_F(SawMillWindowTest, MovingPutsTheGoodsIntoTheInventoryWhenTheyFit)
{
    SawMillWindow* window = Open();
    ASSERT_NE(window, nullptr);

    Tap(window->shedButton.Get());

    EXPECT_EQ(Items().Get(PLANK, 1), 4);
    EXPECT_EQ(Items().Get(BEAM, 1), 3);
    EXPECT_EQ(Items().Get(1, 1), 0);
    EXPECT_TRUE(Sawmill().StoredItems().empty());
    // Moving uses clear type 2, again without items.
    EXPECT_EQ(Commands(), std::vector<std::string>{"2"});
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(SawMillWindowTest, AFullShedOpensItsUpgradeAndNothingMoves)
{
    Store({ItemCount(WHEAT, 2)});
    // With 8 of 10 slots taken, only 2 are free for the 7 shed goods waiting in the sawmill.
    std::map<int, int> held{{PLANK, SHED_SLOTS - 2}};
    Items().Update(&held, 1);
    SawMillWindow* window = Open();
    ASSERT_NE(window, nullptr);

    Tap(window->shedButton.Get());
    Frames(3);

    auto* upgrade = Windows->GetOpenWindow<StorageUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Type(), "shed");
    EXPECT_EQ(Items().Get(WHEAT, 1), 0) << "the wheat would fit, but nothing moves";
    // Plank, beam and wheat are all still stored: one full storage holds back the whole move, even
    // the part meant for the silo.
    EXPECT_EQ(Sawmill().StoredItems().size(), 3U);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(IsOpen(window));
}

TEST_F(SawMillWindowTest, NewSawmillItemsRedrawTheWindowOnceAndItStaysUntilAChoice)
{
    SawMillWindow* window = Open();
    ASSERT_NE(window, nullptr);

    // The added planks join the existing entry, 4 + 2 = 6, while the wheat is new, so two entries
    // become three.
    Store({ItemCount(WHEAT, 5), ItemCount(PLANK, 2)});
    Frames(2);
    EXPECT_EQ(window->ItemViews().size(), 3U) << "one row per stored item, none doubled";
    // The sum is 18 + 15 + 10 = 43, and half of it, 21.5, is rounded up.
    EXPECT_EQ(window->GetPrice(), 22) << "(6 x 3 + 3 x 5 + 5 x 2) / 2, rounded up";

    // Both ways out are tried, and the frames that follow give a wrongly started close time to
    // finish before the window is looked for.
    window->Back();
    window->Close();
    Frames(30);
    EXPECT_TRUE(IsOpen(window));
    EXPECT_FALSE(window->CanClose.Value());
}

} // namespace
