// The forest lobby's keys tab from its template: slots against clips, the free
// chest's timer, a start's reward window, the not-enough window, the speed-up
// without crystals and the key pack without a bank position.

#include "game/UI/Screens/MiniGames/ForestGame/ForestLobbyFixture.h"

#include "Static/Bank/UserBank.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/HintsList.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyFreeItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "User/MiniGames/UserForestData.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "Utils/Utils.h"

#include "engine/scene/Template.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Slots returns a fragment of player JSON that goes into ForestRoom's first argument; a test then
// opens the tab and taps the clips' buttons. Cool-downs are set through the room's times, the
// clock or a slot's EndTime, so no test has to sit through one.
class ForestMainWindowKeysTest : public test::ForestLobbyFixture {
protected:
    // A slot trading 5 coins for 2 keys, cooling down until `endsAt`.
    static std::string Slot(int id, std::int64_t endsAt = 0)
    {
        // With the end time left at 0 the cool-down lies in the past and the slot is ready. The id
        // becomes the slot's key in the JSON object, so ids must differ within one room.
        return "\"" + std::to_string(id) + R"(": {"tm": 600, "contr_tm": )" + std::to_string(endsAt)
            + R"(, "speedup": 10, "in_items": [{"id": 1602, "cnt": 5}], "out_items": [{"id": 1601, "cnt": 2}]})";
    }

    // Ids run from 1 to the count, and all slots share one end time. A count of 2 gives an object
    // with the keys "1" and "2"; a count of 0 gives an empty one.
    static std::string Slots(int count, std::int64_t endsAt = 0)
    {
        std::string slots;
        for (int i = 1; i <= count; ++i) {
            slots += (i > 1 ? ", " : "") + Slot(i, endsAt);
        }
        return R"("slot": {)" + slots + "}";
    }

    ForestMainWindowKeys& OpenKeys()
    {
        ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_KEYS);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_NE(lobby, nullptr);
        return *lobby->keysContent;
    }

    // A chest skeleton under the clip's picture, bound by a redraw.
    static engine::SkeletonGraphic& GiveChestSkeleton(ForestKeyAbstractItemClip& clip)
    {
        // Static, so the JSON is parsed once and the data outlives the skeletons built from it.
        static const auto data = engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}],
            "animations": [{"name": "idle", "duration": 1}, {"name": "idle_1", "duration": 1}]})", "chest");
        auto& skeleton = engine::GameObject::Create("chestSkeleton", &clip.chest->GetGameObject())
                             .AddComponent<engine::SkeletonGraphic>();
        skeleton.SetSkeletonData(data);
        clip.Draw();
        return skeleton;
    }

    // Both signs are required, a frozen animation and a colour darkened below full red, so a chest
    // that is only paused or only greyed does not count as waiting.
    static bool Waits(const engine::SkeletonGraphic& skeleton)
    {
        return skeleton.Freeze() && skeleton.GetColor().r < 1;
    }

    // Feeds the click stream directly, without pointer events.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
};

TEST_F(ForestMainWindowKeysTest, TheSlotsFillTheClipsInOrderAndNeitherSpillsOver)
{
    struct Case {
        int slots;
        std::size_t boundClips;
    };
    // Two slots leave the third clip empty; four slots fill all three clips, and the fourth slot
    // gets none.
    for (const Case c : {Case{2, 2}, Case{4, 3}}) {
        ForestRoom(Slots(c.slots));
        ForestMainWindowKeys& keys = OpenKeys();
        ASSERT_EQ(keys.slotItems.size(), 3u) << "the layout has three slot clips";
        std::size_t bound = 0;
        for (std::size_t i = 0; i < keys.slotItems.size(); ++i) {
            const auto& slot = keys.slotItems[i]->BarigaSlot();
            if (slot != nullptr) {
                ++bound;
                // Slot ids start at 1 and clip indexes at 0, so clip 0 must hold slot 1.
                EXPECT_EQ(slot->SlotId, static_cast<int>(i) + 1) << c.slots << " slots";
            }
        }
        EXPECT_EQ(bound, c.boundClips) << c.slots << " slots";
        // The third clip tells the two cases apart. The test sets no lollipop count, so ready here
        // means that the cool-down is over, not that the price of 5 can be paid.
        EXPECT_EQ(keys.slotItems[2]->CurState(), c.slots >= 3 ? ForestKeyAbstractItemClip::STATE_CAN_GET
                                                               : ForestKeyAbstractItemClip::STATE_NONE)
            << "a clip without a slot keeps its layout look";
        EXPECT_EQ(Shown(keys.slotItems[2]->btnStart.Get()), c.slots >= 3)
            << c.slots << " slots: a chest without a slot offers no empty start button";
        Windows->CloseAllScreens();
        Frames(30);
        Forest->Free();
    }
}

TEST_F(ForestMainWindowKeysTest, TheFreeChestTurnsReadyWhenItsTimerReachesZero)
{
    // The free chest has two seconds to go when the tab opens.
    ForestRoom("\"free\": " + std::to_string(NOW + 2) + R"(, "free_pack": [{"id": 1601, "cnt": 3}])");
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_KEYS);
    ASSERT_NE(lobby, nullptr);
    ForestKeyFreeItemClip& free = *lobby->keysContent->freeKeyItem;
    EXPECT_EQ(free.CurState(), ForestKeyAbstractItemClip::STATE_PAUSE);
    EXPECT_TRUE(Shown(free.timerPanel.Get()));
    EXPECT_FALSE(free.getButton->ButtonEnabled());
    EXPECT_FALSE(Shown(free.infoBtn.Get()));

    // The clock jumps to the exact end, so zero seconds left must already count as ready. It is
    // moved and marked dirty before OnTimer, which is called by hand, so that the tick works with
    // the new time.
    GameTime::SetDeviceClock([] { return NOW + 2; });
    GameTime::SetDirty();
    lobby->OnTimer();
    Frames(30);
    EXPECT_EQ(free.CurState(), ForestKeyAbstractItemClip::STATE_CAN_GET);
    EXPECT_FALSE(Shown(free.timerPanel.Get()));
    EXPECT_TRUE(free.getButton->ButtonEnabled());
    EXPECT_TRUE(Shown(free.infoBtn.Get()));
}

TEST_F(ForestMainWindowKeysTest, AStartShowsTheKeysAsTheyWereAtTheClick)
{
    ForestRoom(Slots(1));
    // Exactly the price of 5, the least that lets the start go through.
    Hold(LOLLIPOP, 5);
    ForestKeyItemClip& clip = *OpenKeys().slotItems[0];
    Tap(*clip.btnStart);
    ASSERT_EQ(Sent("forest_start_contract").size(), 1u);
    EXPECT_EQ(Sent("forest_start_contract")[0].value("slot", 0), 1);
    // The answer's slot now gives other keys.
    clip.BarigaSlot()->OutItems = {ItemCount(KEY, 9)};
    // The slot is changed after the request went out and before the reward window opens. The
    // window must show the 2 keys known at the click; had it read the slot on opening, it would
    // show 9.
    clip.BarigaSlot()->EndTime = NOW + 600;
    // The window comes some frames later, hence the wait for a condition and not for a fixed
    // number of frames.
    ASSERT_TRUE(RunUntil([this] { return Windows->GetOpenWindow<YouGotItemsWindow>() != nullptr; }, "the reward window"));
    const auto& shown = Windows->GetOpenWindow<YouGotItemsWindow>()->ItemCounts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Count, 2);
    // The end time written above, ten minutes ahead, puts the clip into its pause.
    EXPECT_EQ(clip.CurState(), ForestKeyAbstractItemClip::STATE_PAUSE);
}

TEST_F(ForestMainWindowKeysTest, AStartShortOfItemsListsWhatIsMissingUnderTheKeysTitle)
{
    ForestRoom(Slots(1));
    // Two of the 5 lollipops are held, so the window must list one item with 3 missing.
    Hold(LOLLIPOP, 2);
    Tap(*OpenKeys().slotItems[0]->btnStart);
    Frames(5);
    MiniGameNotEnoughWindow* window = Windows->GetOpenWindow<MiniGameNotEnoughWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->textTitle->GetText(), Utils::Localize("forest_not_enough_keys_title"));
    ASSERT_EQ(window->ItemViews().size(), 1u) << "only the coins are short";
    bool threeShort = false;
    // The digit is looked for in all texts of the item view, hidden ones included, so the test
    // does not depend on which label carries the count.
    for (const auto* text : window->ItemViews()[0]->GetComponentsInChildren<engine::Text>(true)) {
        threeShort = threeShort || text->GetText().find('3') != std::string::npos;
    }
    EXPECT_TRUE(threeShort) << "5 needed, 2 held";
    // The shortage has to be found before anything is sent.
    EXPECT_TRUE(Sent("forest_start_contract").empty());
}

TEST_F(ForestMainWindowKeysTest, ASpeedUpWithoutCrystalsRecordsItsReferrerAndSendsNothing)
{
    // A fresh bank, so a referrer found later was recorded by this test's taps.
    Game::User->Bank = std::make_shared<UserBank>();
    // Five minutes of cool-down remain, which gives the speed-up button something to shorten.
    ForestRoom(Slots(1, NOW + 300));
    ForestKeyItemClip& clip = *OpenKeys().slotItems[0];
    ASSERT_EQ(clip.CurState(), ForestKeyAbstractItemClip::STATE_PAUSE);
    Tap(*clip.btnSpeedup);
    // A second tap must not send a request either.
    Tap(*clip.btnSpeedup);
    EXPECT_EQ(Game::User->Bank->curRef, ForestKeyItemClip::SPEED_UP_REF);
    EXPECT_TRUE(Sent("forest_speedup_contract").empty());
}

TEST_F(ForestMainWindowKeysTest, ANeededItemHintsWhereItIsMadeOrFromWhichLevel)
{
    // The slot asks for lollipops, so a contract that yields a lollipop is what the hint has to
    // find.
    const auto contract = std::make_shared<FarmContract>();
    contract->Id = 900;
    contract->SetResult(ItemCount(LOLLIPOP, 1));
    // The whole contract list is replaced, so no other contract can supply the item.
    Game::Static->Contracts = std::make_shared<Contracts>();
    (*Game::Static->Contracts->All)[contract->Id] = contract;
    // Level 5 is set against a minimum of 5 and then 6: an equal level is enough, one level short
    // is not.
    Game::User->Level = std::make_shared<GameLevel>();
    Game::User->Level->Id = 5;
    // A hint layer that knows only the header hint: the production hint opens nothing here.
    auto& hud = engine::GameObject::Create("Hud");
    // The builder needs a list of templates and a plane to put hints on; the HUD then makes it
    // reachable through Game.
    auto& list = hud.AddComponent<HintsList>();
    auto& builder = hud.AddComponent<HintBuilder>();
    builder.Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", &hud)));
    hud.AddComponent<HUD>().builder = &builder;
    Game::HUD = hud.GetComponent<HUD>();
    // Header and description are wired by hand, since this template is built in code; the header's
    // text is what the locked case reads.
    list.Add(engine::Template("HeaderTextHint", [](engine::GameObject& root) {
        auto& hint = root.AddComponent<HeaderTextHint>();
        hint.header = &engine::GameObject::Create("header", &root).AddComponent<engine::Text>();
        hint.description = &engine::GameObject::Create("description", &root).AddComponent<engine::Text>();
    }));
    for (const bool available : {true, false}) {
        contract->MinPlayerLevel = available ? 5 : 6;
        ForestRoom(Slots(1));
        ForestKeyItemClip& clip = *OpenKeys().slotItems[0];
        // One needed item in the slot makes one view in the panel.
        ASSERT_EQ(clip.itemsPanel->ChildCount(), 1u);
        auto* display = clip.itemsPanel->Children()[0]->GetComponent<HintDisplayMouseDown>();
        ASSERT_NE(display, nullptr) << "available " << available;
        // The hint is raised through its ShowHint value, and ten frames let it appear.
        display->ShowHint.SetValue(true);
        Frames(10);
        // The cast yields null both when nothing is open and when another kind of hint is, which
        // is all the available case needs.
        auto* header = dynamic_cast<HeaderTextHint*>(display->Current());
        if (available) {
            EXPECT_EQ(header, nullptr) << "an available contract tells where the item is made";
        } else {
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->header->GetText(), Utils::Localize("need_level_desc", {"6"}));
        }
        // The hint is taken down before the window that holds its item.
        display->ShowHint.SetValue(false);
        Windows->CloseAllScreens();
        Frames(30);
        Forest->Free();
    }
    // Game outlives the test, so it must not keep the HUD of this test's node.
    Game::HUD = {};
}

TEST_F(ForestMainWindowKeysTest, WithoutABankPositionThereIsNoPackClip)
{
    ForestRoom(Slots(1));
    ForestMainWindowKeys& keys = OpenKeys();
    // The pack clip still exists in the layout, but without a position it has no state and is
    // hidden.
    EXPECT_EQ(keys.userBankPos, nullptr);
    EXPECT_EQ(keys.shopItemClip->CurState(), ForestKeyAbstractItemClip::STATE_NONE);
    EXPECT_FALSE(Shown(keys.shopItemClip.Get())) << "no empty buy button";
    // A CHEST_TYPE_REAL entry in this list would be the pack coming in by another way.
    for (const auto& clip : keys.KeyItems) {
        EXPECT_NE(clip->ChestType(), ForestKeyAbstractItemClip::CHEST_TYPE_REAL);
    }
}

TEST_F(ForestMainWindowKeysTest, ACrystalShopEntryIsBoughtOnADoubleClickOnlyWithCrystalsEnough)
{
    constexpr int CRYSTALS = 2;
    auto entry = std::make_shared<ShopItemItem>();
    // Entry 77 gives 4 keys for 10 of item 2. The fixture's settings also name item 2 as boost_2;
    // here it serves as the currency.
    entry->Update(engine::json::FromJson<ServerShopItem>(
        engine::json::Value::parse(R"({"id": 77, "item": 1601, "cnt": 4, "it_in": [{"id": 2, "cnt": 10}]})")));
    struct Case {
        int crystals;
        int keysAfter;
        int crystalsAfter;
        std::string referrer;
    };
    // One crystal short, nothing is bought and the referrer is recorded. With exactly 10 the
    // purchase leaves 10 - 10 = 0 crystals and 4 keys, and sets no referrer.
    for (const Case& c : {Case{9, 0, 9, "diamonds_buy_sub_fuel"}, Case{10, 4, 0, ""}}) {
        // A new bank for each case: the referrer of the first would otherwise still be there when
        // the second expects none.
        Game::User->Bank = std::make_shared<UserBank>();
        Hold(KEY, 0);
        Hold(CRYSTALS, c.crystals);
        ForestRoom(Slots(1));
        ForestMainWindowKeys& keys = OpenKeys();
        ForestKeyShopItemClip& pack = *keys.shopItemClip;
        // The clip is bound by hand to the shop entry instead of to a bank position.
        pack.Init(ForestMainWindow::Instance.Get(), entry);
        ASSERT_EQ(pack.rewardItems().size(), 1u);
        EXPECT_EQ(pack.rewardItems()[0].Count, 4);
        EXPECT_FALSE(Shown(pack.salePanel.Get())) << "the sale mark belongs to a bank position";
        Tap(*pack.buyButton);
        EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), c.crystals) << "one click buys nothing";
        // This tap completes the double click; the frames after it let the purchase reach the item
        // counts.
        Tap(*pack.buyButton);
        Frames(60);
        EXPECT_EQ(Game::User->Items->Get(KEY, 1), c.keysAfter) << c.crystals << " crystals";
        EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), c.crystalsAfter) << c.crystals << " crystals";
        EXPECT_EQ(Game::User->Bank->curRef, c.referrer) << c.crystals << " crystals";
        Windows->CloseAllScreens();
        Frames(30);
        Forest->Free();
    }
}

TEST_F(ForestMainWindowKeysTest, AChestSkeletonLoopsWhileReadyAndPausesGreyedWhileWaiting)
{
    // Both chests end at the same moment, so one step of the clock readies the pair. The comma
    // after the free pack joins the two JSON pieces.
    ForestRoom("\"free\": " + std::to_string(NOW + 2) + R"(, "free_pack": [{"id": 1601, "cnt": 3}], )" + Slots(1, NOW + 2));
    // Needed further down, where starting the slot costs 5.
    Hold(LOLLIPOP, 5);
    ForestMainWindow* lobby = OpenLobby(ForestMainWindow::BM_KEYS);
    ASSERT_NE(lobby, nullptr);
    ForestKeyFreeItemClip& free = *lobby->keysContent->freeKeyItem;
    ForestKeyItemClip& slot = *lobby->keysContent->slotItems[0];
    // The skeletons are attached while both chests still wait, so the loop has to begin with the
    // change to ready.
    engine::SkeletonGraphic& freeChest = GiveChestSkeleton(free);
    engine::SkeletonGraphic& slotChest = GiveChestSkeleton(slot);
    ASSERT_NE(free.chestAnimation.Get(), nullptr);
    ASSERT_NE(slot.chestAnimation.Get(), nullptr);

    GameTime::SetDeviceClock([] { return NOW + 2; });
    GameTime::SetDirty();
    lobby->OnTimer();
    Frames(5);
    EXPECT_EQ(SkeletonGraphicPlay::Current(&freeChest), ForestKeyFreeItemClip::READY_ANIMATION);
    EXPECT_EQ(SkeletonGraphicPlay::Current(&slotChest), ForestKeyItemClip::READY_ANIMATION);
    EXPECT_FALSE(Waits(freeChest));
    EXPECT_FALSE(Waits(slotChest));

    Tap(*slot.btnStart);
    // The new cool-down is written into the slot before the reward window comes, so the clip finds
    // it running when it next draws.
    slot.BarigaSlot()->EndTime = NOW + 600;
    ASSERT_TRUE(RunUntil([this] { return Windows->GetOpenWindow<YouGotItemsWindow>() != nullptr; }, "the reward window"));
    EXPECT_TRUE(Waits(slotChest)) << "a started slot's chest waits for its cool-down";
    // Starting the slot must not touch the free chest, which is still ready.
    EXPECT_FALSE(Waits(freeChest));
}

} // namespace
