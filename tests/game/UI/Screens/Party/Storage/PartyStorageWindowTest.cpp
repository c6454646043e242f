// The party storage window from its templates: the slots padded to 18, the
// count chosen for clearing between one and the number held, the clear price
// multiplied by it and paid back, and the upgrade window's one-tap upgrade.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/Screens/Party/Storage/PartyStorageRemovePanel.h"
#include "UI/Screens/Party/Storage/PartyStorageSlotView.h"
#include "UI/Screens/Party/Storage/PartyStorageUpgradeWindow.h"
#include "User/Offers/Party/PartyStorage.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Drives the storage and upgrade windows through the party model and reads the results back from
// their widgets, the held items and the sent actions. The constructor loads two storage levels, 50
// and 80 places, and puts the storage on level 1, so each test starts with one upgrade left. A
// test fills the holdings with Hold before it opens a window, then presses buttons or calls the
// window's own handlers. Slots reads the entries given to the list, while the slot views are
// checked separately through the object tree.
class PartyStorageWindowTest : public test::PartyScreensFixture {
protected:
    PartyStorageWindowTest()
    {
        // The level table has to be in place before Update(1) below, which puts the storage on a
        // level from that table.
        Party->Static = std::make_shared<PartyStaticData>();
        Party->Static->LoadWithCrc(*test::AnswerPart({{"party.json",
                                                          R"({"store_item_types": {"data": {"1": {"val": "partyfood"},
                                                              "2": {"val": "partydrink"}}}})"},
            {"party_store_levels.json", R"({"1": {"id": 1, "capacity": 50}, "2": {"id": 2, "capacity": 80,
                "items": [{"id": 1732, "cnt": 2}]}})"}}));
        Party->Storage->Update(1);
    }
    PartyStorageWindow* OpenStorage()
    {
        return Open<PartyStorageWindow>([](PartyStorageWindow& window) { window.Init(nullptr); });
    }
    // The entries handed to the list: how many hold an item and how many are empty.
    static std::pair<int, int> Slots(const PartyStorageWindow& window)
    {
        // The braces-free pair still starts at 0 and 0, because std::pair value-initialises both
        // members.
        std::pair<int, int> slots;
        for (const auto& row : window.scrollViewAdvanced->Items()) {
            // The conditional yields one of the two counters itself, not a copy, so the increment
            // lands in the pair.
            ++(row->Data != nullptr ? slots.first : slots.second);
        }
        return slots;
    }
};

TEST_F(PartyStorageWindowTest, TheListIsPaddedToEighteenSlotsAndOnlyFilledSlotsPress)
{
    // Two kinds fill two entries, leaving 18 - 2 = 16 empty, while the capacity text counts
    // pieces: 3 + 2 = 5 of 50.
    Hold({{DISH, 3}, {JUICE, 2}});
    PartyStorageWindow* window = OpenStorage();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Slots(*window), std::make_pair(2, 16));
    EXPECT_EQ(window->capacity->GetText(), "capacity 5/50");
    const auto slots = window->GetGameObject().GetComponentsInChildren<PartyStorageSlotView>();
    ASSERT_FALSE(slots.empty());
    for (const PartyStorageSlotView* slot : slots) {
        EXPECT_EQ(slot->button->NeedColorTint, slot->ItemShown != nullptr);
        EXPECT_EQ(slot->button->NeedAnimateOnClick, slot->ItemShown != nullptr);
    }
    EXPECT_TRUE(window->upgradeBtn->GetGameObject().ActiveSelf());
    // Level 2 is the last one in the loaded table. The button is checked after upgrade() runs,
    // since changing the model alone is not what this test relies on to hide it.
    Party->Storage->Update(2);
    window->upgrade();
    EXPECT_FALSE(window->upgradeBtn->GetGameObject().ActiveSelf()) << "the last level hides the upgrade";
}

TEST_F(PartyStorageWindowTest, TheCountStaysBetweenOneAndTheHeldNumberAndThePriceFollowsIt)
{
    Hold({{DISH, 3}});
    PartyStorageWindow* window = OpenStorage();
    ASSERT_NE(window, nullptr);
    PartyStorageRemovePanel& panel = *window->sellPanel;
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "nothing selected";
    window->ItemClick(nullptr, Game::Static->Items->Get(DISH));
    ASSERT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->rightPanel->ActiveSelf());
    EXPECT_EQ(panel.SelectedCount, 1);
    EXPECT_TRUE(panel.minusButton->Locked);
    EXPECT_FALSE(panel.plusButton->Locked);
    EXPECT_EQ(panel.apply->Text(), Utils::Localize("send_pers_order"));
    Tap(*panel.plusButton);
    EXPECT_EQ(panel.SelectedCount, 2) << "plus is wired";
    Tap(*panel.minusButton);
    EXPECT_EQ(panel.SelectedCount, 1) << "minus is wired";
    struct Step {
        int delta;
        int count;
        bool plusLocked;
        bool minusLocked;
    };
    // From a count of 1 with 3 held: +1 gives 2, +1 gives 3 and locks plus, another +1 stays at 3,
    // and -5 stops at 1 instead of reaching -2 and locks minus.
    for (const Step& s : {Step{1, 2, false, false}, Step{1, 3, true, false}, Step{1, 3, true, false},
             Step{-5, 1, false, true}}) {
        panel.ChangeCount(s.delta);
        EXPECT_EQ(panel.SelectedCount, s.count) << s.delta;
        EXPECT_EQ(panel.plusButton->Locked, s.plusLocked) << s.count;
        EXPECT_EQ(panel.minusButton->Locked, s.minusLocked) << s.count;
    }
    // Back from 1 to 3, the whole holding. The price of 6 coins and 3 flowers is then three times
    // 2 coins and 1 flower.
    panel.ChangeCount(2);
    EXPECT_EQ(panel.Price, (std::vector<ItemCount>{ItemCount(COINS, 6), ItemCount(FLOWER, 3)}));

    Tap(*panel.apply);
    EXPECT_EQ(Held(DISH), 0);
    EXPECT_EQ(Held(COINS), 6);
    EXPECT_EQ(Held(FLOWER), 3);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "the selection is cleared";
    EXPECT_EQ(Actions(), std::vector<std::string>{"story_action_clear_store"});

    // All three were cleared, so a click on an item no longer held must not bring the panel back.
    window->ItemClick(nullptr, Game::Static->Items->Get(DISH));
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "none left to select";
}

TEST_F(PartyStorageWindowTest, EveryNeededItemHeldUpgradesOnOneTapAndRunsTheStorageAction)
{
    Hold({{COUPON, 2}});
    // Counts calls of the callback given to Init, so a callback run twice by one tap would fail as
    // well as one that is not run.
    int upgraded = 0;
    PartyStorageUpgradeWindow* window = Open<PartyStorageUpgradeWindow>(
        [this, &upgraded](PartyStorageUpgradeWindow& opened) { opened.Init(Party->Storage, [&upgraded] { ++upgraded; }); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->upgradeButton->Text(), "upgrade");
    EXPECT_FALSE(window->upgrBtnCrystal->ActiveSelf());
    EXPECT_EQ(window->sliderText->GetText(), "0/50");
    Tap(*window->upgradeButton);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(Party->Storage->StorageLevel, 2);
    EXPECT_EQ(Held(COUPON), 0);
    EXPECT_TRUE(window->WasClose());
}

} // namespace
