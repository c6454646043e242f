// The build shop's entries: the state each entry is drawn in, one drag at a
// time over every entry, the "new" mark cleared after two seconds of real
// time, and the unlock of a locked entry sent alone.

#include "game/UI/Screens/Shop/ShopFixture.h"

#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "UI/General/DragItem.h"
#include "UI/Screens/Shop/ShopItemState.h"
#include "UI/Utils/DragItemWIthScroll.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class ShopItemViewTest : public test::ShopFixture {
protected:
    // A missing view is recorded as a failure and null is returned, because a function with a
    // result cannot use ASSERT.
    ShopItemView* ViewOf(ShopScreen& shop, int entityId)
    {
        ShopItemView* view = shop.GetShopItemViewByItem(Entry(entityId).get());
        EXPECT_NE(view, nullptr) << entityId;
        return view;
    }
    static void Tap(ShopItemView& view)
    {
        view.dragItem->GetGameObject().GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }
    // The field is passed as a pointer to member, for example &ShopItemState::amountTextField, and
    // is read from whichever state is current. ActiveInHierarchy also counts a text under a hidden
    // parent as hidden.
    static std::string Shown(const ShopItemView& view, const engine::Handle<engine::Text> ShopItemState::*field)
    {
        const ShopItemState* state = view.CurrentShopItemState();
        const engine::Text* text = state != nullptr ? (state->*field).Get() : nullptr;
        return text != nullptr && text->GetGameObject().ActiveInHierarchy() ? text->GetText() : "(hidden)";
    }
};

TEST_F(ShopItemViewTest, AnEntryTakesTheFirstStateWhoseRuleApplies)
{
    struct Case {
        const char* Name;
        int Entity;
        std::function<void()> Setup;
        std::string_view State;
    };
    const auto noSetup = [] {};
    // Both halves are needed: level 2 is the first at which the workshop's limit is above 0, and
    // item 60 is its build item. The second and third cases take one half away at a time and
    // expect NEED_ACADEMY_STATE.
    const auto researchable = [] {
        SetLevel(2);
        Hold(WORKSHOP_ITEM, 1);
    };
    // The order of the rules shows where two apply at once. The oven at level 1 is both locked and
    // below its level, and the level wins; the coop with one copy placed and one stored is both
    // full and in storage, and the storage wins. A full coop gives PLUS_LEVEL_STATE because level
    // 2 raises its limit from 1 to 2, while a full barn stays at 1 and gives MAX_STATE.
    const Case cases[] = {
        {"an academy building off the maps with its build item", WORKSHOP, researchable, ShopItemView::AVAILABLE_STATE},
        {"an academy building without its build item", WORKSHOP, [] { SetLevel(2); }, ShopItemView::NEED_ACADEMY_STATE},
        {"an academy building with its build item below its node's level", WORKSHOP, [] { Hold(WORKSHOP_ITEM, 1); },
            ShopItemView::NEED_ACADEMY_STATE},
        {"an academy building the player's academy has no node for", WORKSHOP,
            [researchable] {
                researchable();
                // Level and build item are already in order, so the missing node is what blocks
                // the entry.
                SetAcademy(false);
            },
            ShopItemView::NEED_ACADEMY_STATE},
        {"an academy building on a map is at its maximum", WORKSHOP,
            [this, researchable] {
                researchable();
                SetFarm(R"({"map":[[40,820,30,30,0]]})");
            },
            ShopItemView::MAX_STATE},
        {"below its level, a locked entry waits for the level", OVEN, noSetup, ShopItemView::NEED_LEVEL_STATE},
        {"at its level, the same entry can be unlocked", OVEN, [] { SetLevel(2); }, ShopItemView::UNLOCK_STATE},
        {"stored copies of an entity below its limit", BARN, [] { Game::User->Store->AddEntities(BARN, 2); },
            ShopItemView::STORAGE_STATE},
        {"at its limit for good", BARN, [this] { SetFarm(R"({"map":[[42,823,30,30,0]]})"); }, ShopItemView::MAX_STATE},
        {"at its limit that a later level raises", COOP, [this] { SetFarm(R"({"map":[[41,822,30,30,0]]})"); },
            ShopItemView::PLUS_LEVEL_STATE},
        {"at its limit with a copy stored", COOP,
            [this] {
                SetFarm(R"({"map":[[41,822,30,30,0]]})");
                Game::User->Store->AddEntities(COOP, 1);
            },
            ShopItemView::STORAGE_STATE},
        {"priced 0", FLOWERBED, noSetup, ShopItemView::FREE_STATE},
        {"locked with a cost", SILO_DECOR, noSetup, ShopItemView::UNLOCK_STATE},
        {"locked without a cost", STONE, noSetup, ShopItemView::LOCKED_STATE},
        {"unlimited and priced", PATH, noSetup, ShopItemView::AVAILABLE_STATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The setups change global state, so level, academy, farm, store and build item are put
        // back before each one runs; a level 2 left over would turn the oven's NEED_LEVEL_STATE
        // into UNLOCK_STATE.
        SetLevel(1);
        SetAcademy(true);
        SetFarm(R"({"map":[]})");
        Game::User->Store->Clear();
        Hold(WORKSHOP_ITEM, 0);
        c.Setup();
        EXPECT_EQ(ShopItemView::CalculateState(*Entry(c.Entity)), c.State);
    }
}

TEST_F(ShopItemViewTest, TheDrawnStateShowsItsOwnTextsAndTheAmountOnlyUnderALimit)
{
    SetFarm(R"({"map":[[41,822,30,30,0]]})");
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);

    ShopItemView* coop = ViewOf(*shop, COOP);
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->CurrentState(), ShopItemView::PLUS_LEVEL_STATE);
    EXPECT_TRUE(coop->CurrentShopItemState()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(coop->shopItemStatesByStateName.at("available_state")->GetGameObject().ActiveSelf());
    // One coop on the map against a limit of 1; this view writes it without the spaces the compact
    // view puts around the slash.
    EXPECT_EQ(Shown(*coop, &ShopItemState::amountTextField), "1/1");
    EXPECT_EQ(Shown(*coop, &ShopItemState::plusLevelTextField), "shop_item_count_level")
        << "the key stands for its text while none is loaded";
    EXPECT_FALSE(coop->DragEnabled()) << "an entry at its limit cannot be dragged";

    ShopItemView* path = ViewOf(*shop, PATH);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(Shown(*path, &ShopItemState::amountTextField), "(hidden)") << "999 copies mean no limit";
    EXPECT_TRUE(path->DragEnabled());
}

TEST_F(ShopItemViewTest, ADragOrATapHandsTheEntryToTheEditorWhenItCanBePaidOrIsStored)
{
    struct Case {
        const char* Name;
        int Entity;
        std::function<void()> Setup;
        bool Drag;
        bool Started;
    };
    // A path costs 10 coins, so PRICE - 1 leaves 9, one coin short, which checks the comparison at
    // its edge. The stored barn is placed with 0 coins, since a stored copy is not bought again.
    const Case cases[] = {
        {"a drag that succeeds", PATH, [] {}, true, true},
        {"a tap", PATH, [] {}, false, true},
        {"a stored copy with no coins needs no price check", BARN,
            [] {
                Game::User->Store->AddEntities(BARN, 1);
                Hold(COINS, 0);
            },
            true, true},
        {"too few coins for a drag", PATH, [] { Hold(COINS, PRICE - 1); }, true, false},
        {"too few coins for a tap", PATH, [] { Hold(COINS, PRICE - 1); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(COINS, 100);
        Game::User->Store->Clear();
        c.Setup();
        ShopScreen* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        ShopItemView* view = ViewOf(*shop, c.Entity);
        ASSERT_NE(view, nullptr);
        EditorController& editor = *Game::Map()->Editor;
        std::vector<MapObject*> started;
        // The callback writes to started by reference, so the subscription is disposed of before
        // the vector goes out of scope at the end of the case.
        auto watch = editor.OnStartBuildFromShopEvent.Subscribe([&started](MapObject* made) { started.push_back(made); });
        if (c.Drag) {
            view->dragItem->MousePos().SetValue({300, 500});
            view->dragItem->dragSuccessEvent.Invoke(*view->dragItem, *view->dragItem);
        } else {
            Tap(*view);
        }
        Frames(2);
        EXPECT_EQ(started.size(), c.Started ? 1U : 0U);
        watch.Dispose();
        editor.Cancel();
        // The window is closed and given 30 frames, so the next case opens a new shop that reads
        // its own setup.
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(ShopItemViewTest, AShortVerticalDragScrollsTheListAndASidewaysOneLiftsTheEntry)
{
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemView* view = ViewOf(*shop, PATH);
    ASSERT_NE(view, nullptr);
    DragItemWIthScroll& share = *view->dragItemWIthScroll;
    const auto height = static_cast<float>(engine::Screen::Height());
    const auto width = static_cast<float>(engine::Screen::Width());
    struct Case {
        const char* Name;
        engine::Vector2 Offset;
        bool Lifted;
    };
    // Offsets are shares of the screen, so the cases do not depend on its size. With a height of
    // 1000 the press is at y 250: moves to 350 or 150 scroll the list, while 450 lifts the entry,
    // so the limit for an upward move lies between a tenth and a fifth of the height.
    const Case cases[] = {
        {"up a little", {0, 0.1f * height}, false},
        {"down a little", {0, -0.1f * height}, false},
        {"sideways", {0.05f * width, 0}, true},
        {"far up, towards the map", {0, 0.2f * height}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::PointerEventData event;
        event.PressPosition = {width / 2, height / 4};
        event.Position = event.PressPosition;
        share.OnBeginDrag(event);
        event.Position = event.PressPosition + c.Offset;
        share.OnDrag(event);
        EXPECT_EQ(share.StartedDraggingObject(), c.Lifted);
        share.OnEndDrag(event);
        Frames(30);
    }
}

TEST_F(ShopItemViewTest, TwoDragsAtOnceDisableEveryEntryUntilOneEnds)
{
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemView* path = ViewOf(*shop, PATH);
    ShopItemView* flowerbed = ViewOf(*shop, FLOWERBED);
    ShopItemView* stone = ViewOf(*shop, STONE);
    ASSERT_TRUE(path != nullptr && flowerbed != nullptr && stone != nullptr);

    // DraggingItemsCount is static and shared by the views, and each view's IsDragging feeds it;
    // at 2 the draggable entries are switched off, and back at 1 they return.
    path->dragItem->IsDragging().SetValue(true);
    EXPECT_EQ(ShopItemView::DraggingItemsCount().Value(), 1);
    EXPECT_TRUE(flowerbed->DragEnabled()) << "one drag leaves the others draggable";

    flowerbed->dragItem->IsDragging().SetValue(true);
    EXPECT_EQ(ShopItemView::DraggingItemsCount().Value(), 2);
    EXPECT_FALSE(path->DragEnabled());
    EXPECT_FALSE(flowerbed->DragEnabled());

    flowerbed->dragItem->IsDragging().SetValue(false);
    EXPECT_EQ(ShopItemView::DraggingItemsCount().Value(), 1);
    EXPECT_TRUE(path->DragEnabled());
    EXPECT_TRUE(flowerbed->DragEnabled());
    // The stone is locked and not draggable to begin with, so ending a drag must restore each
    // entry's own state and not simply enable them all.
    EXPECT_FALSE(stone->DragEnabled()) << "a locked entry stays as it was";

    // The flowerbed's drag is already over and the path's is not, so it is binding the path again
    // that takes the count from 1 to 0.
    flowerbed->Init(Entry(FLOWERBED));
    path->Init(Entry(PATH));
    EXPECT_EQ(ShopItemView::DraggingItemsCount().Value(), 0) << "a view bound again leaves the dragging set";
}

TEST_F(ShopItemViewTest, TheNewMarkIsClearedAfterTwoSecondsOfRealTime)
{
    MarkNew(PATH);
    // With the time scale at 0 the game clock stands still while frames go on, so only a timer on
    // real time can clear the mark.
    engine::Time::SetTimeScale(0);
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemView* path = ViewOf(*shop, PATH);
    ASSERT_NE(path, nullptr);
    EXPECT_FLOAT_EQ(path->notif_icon->GetColor().a, 1.0f);

    // FRAME is the length of a frame in seconds, so this runs about 1.5 seconds, and the 0.7 below
    // brings the total to about 2.2, just past the two-second limit.
    Frames(static_cast<int>(1.5f / FRAME));
    EXPECT_TRUE(IsNew(PATH));
    Frames(static_cast<int>(0.7f / FRAME));
    EXPECT_FALSE(IsNew(PATH)) << "a stopped game clock does not hold the mark";
    engine::Time::SetTimeScale(1);
    Frames(static_cast<int>(0.5f / FRAME));
    EXPECT_FLOAT_EQ(path->notif_icon->GetColor().a, 0.0f) << "the mark fades out";
}

TEST_F(ShopItemViewTest, ATapOnAnEntryWithAnUnlockCostSendsTheUnlockAloneOnceItIsPaid)
{
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopItemView* locked = ViewOf(*shop, SILO_DECOR);
    ASSERT_NE(locked, nullptr);

    Tap(*locked);
    Frames(2);
    EXPECT_TRUE(SentActions().empty()) << "no crystals, no command";

    // Exactly the price of 5, so an equal amount is enough.
    Hold(CRYSTALS, UNLOCK_PRICE);
    Wire.Push({200, R"({"responses": []})"});
    Tap(*locked);
    Frames(2);
    ASSERT_EQ(SentActions(), (std::vector<std::vector<std::string>>{{"shop_unlock"}})) << "not in a batch";
    // The command names the shop entry, 925, and not the entity it sells, 825.
    EXPECT_EQ(SentBodies().front()["shopid"], 925);

    Tap(*ViewOf(*shop, STONE));
    Frames(2);
    // SentActions counts from the start of the test, so the size stays at 1 when nothing more is
    // sent.
    EXPECT_EQ(SentActions().size(), 1U) << "an entry locked without a cost reacts to nothing";
}

TEST_F(ShopItemViewTest, AnAcceptedUnlockReopensTheShopOnTheEntryAndARefusalDoesNot)
{
    struct Case {
        const char* Name;
        const char* Answer;
        bool Reopened;
    };
    const Case cases[] = {
        {"accepted", R"({"responses": []})", true},
        {"refused", R"({"error": "not enough crystals"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Game::Network->QueryManager->IsValid = true;
        Hold(CRYSTALS, UNLOCK_PRICE);
        ShopScreen* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // A handle and not a raw pointer, since the first shop may be destroyed when the unlock is
        // accepted and a new one could then take its address.
        engine::Handle<ShopScreen> first(shop);
        Wire.Push({200, c.Answer});
        Tap(*ViewOf(*shop, SILO_DECOR));
        Frames(2);
        Wire.Poll();
        Frames(10);
        int shops = 0;
        ShopScreen* reopened = nullptr;
        for (AbstractWindow* window : Windows->OpenWindows()) {
            // Counting the shops other than the first also catches an unlock that opens two.
            if (auto* open = dynamic_cast<ShopScreen*>(window); open != nullptr && open != first.Get()) {
                reopened = open;
                ++shops;
            }
        }
        EXPECT_EQ(shops, c.Reopened ? 1 : 0);
        if (reopened != nullptr) {
            EXPECT_NE(reopened->GetShopItemViewByItem(Entry(SILO_DECOR).get()), nullptr) << "its list shows the entry";
        }
        Windows->CloseAllScreens();
        Frames(30);
    }
}

} // namespace
