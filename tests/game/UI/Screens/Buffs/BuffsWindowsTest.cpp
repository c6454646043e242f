// The buffs store draws the player's buffs as cards, and a card's decision
// window changes the buffs and queues the command the server expects.

#include "game/UI/Screens/Buffs/BuffsWindowFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/ControlElements/ButtonDoubleTextIcon.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffIncreasePanel.h"
#include "UI/Screens/Buffs/BuffsActivateWindow.h"
#include "UI/Screens/Buffs/BuffsRemoveActiveWindow.h"
#include "UI/Screens/Buffs/BuffsReplaceWindow.h"
#include "UI/Screens/Buffs/BuffsStoreFullWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/Screens/Buffs/BuffsTutorWindow.h"
#include "User/Buffs/BuffsWindows.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Adds the steps the tests share: opening the store, reading a card's badges, tapping a button and
// giving the player items. Buffs are stored or set running before a window opens, so that it finds
// them there.
class BuffsWindowsTest : public test::BuffsWindowFixture {
protected:
    // Runs one frame before looking the window up. The result is null when no store is open, so
    // callers assert on it before use.
    BuffsStoreWindow* OpenStore()
    {
        BuffsStoreWindow::Of(Windows, nullptr);
        Frame();
        return Windows->GetOpenWindow<BuffsStoreWindow>();
    }
    // Texts come in child order, so a comparison checks the order of the badges as well as their
    // wording.
    static std::vector<std::string> Badges(const BuffCard& card)
    {
        std::vector<std::string> texts;
        for (engine::GameObject* badge : card.increaseContainer->Children()) {
            texts.push_back(badge->GetComponent<BuffIncreasePanel>()->Text());
        }
        return texts;
    }
    // Sends the click straight into the button's stream, with no pointer input involved. A failed
    // assertion leaves this function alone, not the calling test, which runs on.
    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    // Sets the count outright instead of adding to it, so a test knows the exact balance it starts
    // from.
    static void Hold(int id, int count) { Game::User->Items->Set(*Game::Static->Items->Get(id), 1, count); }
};

// Badges follow from the catalogue: FREE_CAR_BUFF has no val, so it shows just its 900 seconds as
// 00:15:00, while MILL_BUFF has val 20 and 600 seconds and shows two. Stars follow rarity up to
// five: a rarity of 9 gives 5, of 2 gives 2, and a missing one gives none.
TEST_F(BuffsWindowsTest, TheCardDrawsItsKindBadgesPictureAndStars)
{
    const struct {
        int Buff;
        std::string Locale;
        std::vector<std::string> Badges;
        std::string Picture;
        std::size_t Stars;
    } cases[] = {
        {FREE_CAR_BUFF, "zh", {"00:15:00"}, "img/buffs/buff_icon_11_zh", 5},
        {FREE_CAR_BUFF, "en", {"00:15:00"}, "img/buffs/buff_icon_11", 5},
        {MILL_BUFF, "zh", {"+20%", "00:10:00"}, "img/buffs/buff_icon_12_40", 0},
        {MONEY_BUFF, "en", {"+10%", "00:10:00"}, "img/buffs/buff_icon_1", 2},
    };
    for (const auto& c : cases) {
        // Set before the card is made, because the locale takes part in the picture path: the free
        // car picture gains _zh, the mill one stays the same.
        GameLocalization::Locale = c.Locale;
        BuffCard* card = BuffCard::Create(*Canvas);
        ASSERT_NE(card, nullptr);
        card->OfItem(Buff(c.Buff));
        EXPECT_EQ(Badges(*card), c.Badges) << c.Buff;
        EXPECT_EQ(BuffCard::CenterPicturePath(*Buff(c.Buff), GameLocalization::IsLocaleZH()), c.Picture);
        EXPECT_EQ(card->stars.size(), c.Stars) << c.Buff;
        EXPECT_EQ(card->GetGameObject().Find("stars")->Children().size(), c.Stars) << c.Buff;
    }
}

// A production booster's own picture has no art here: its card shows the
// first building it works on instead of an empty box.
TEST_F(BuffsWindowsTest, AProductionBoosterWithoutItsPictureShowsTheBuildingItBoosts)
{
    // Supplies the two buildings MILL_BUFF refers to. The buff lists them as 40, 12, yet the label
    // expected below is that of 12, so the order in that list does not decide which is shown.
    Load({{"entity.json", R"({"production": {
        "12": {"id": 12, "#id": "Mill", "type": "production"},
        "40": {"id": 40, "#id": "Bakery", "type": "production"}}})"}});
    BuffCard* card = BuffCard::Create(*Canvas);
    ASSERT_NE(card, nullptr);
    card->OfItem(Buff(MILL_BUFF));
    Frames(3);
    ASSERT_NE(card->centerImage.Get(), nullptr);
    const std::optional<engine::Sprite> shown = card->centerImage->GetSprite();
    ASSERT_TRUE(shown.has_value());
    const auto standIn = engine::SpriteStandIn::FromPath(shown->PicturePath);
    ASSERT_TRUE(standIn.has_value());
    EXPECT_EQ(standIn->Label, "Mill") << "entity 12 comes first";
}

// With 5 slots, two stored buffs leave 3 empty places and make 5 cards. Six buffs exceed the
// slots: all six keep their cards, no empty place is added, and the title reads 6/5 without being
// capped.
TEST_F(BuffsWindowsTest, TheStoreFillsItsFreePlacesAndCountsAgainstTheSlots)
{
    const struct {
        std::vector<int> Stored;
        std::size_t EmptyPlaces;
        std::string Title;
    } cases[] = {
        {{MONEY_BUFF, EXP_BUFF}, 3, "Places 2/5"},
        {{MONEY_BUFF, EXP_BUFF, FIELD_BUFF, MILL_BUFF, MONEY_BUFF_2, FREE_CAR_BUFF}, 0, "Places 6/5"},
    };
    for (const auto& c : cases) {
        Store(c.Stored);
        BuffsStoreWindow* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->allStore.size(), c.Stored.size());
        EXPECT_EQ(store->allCards.size(), c.Stored.size() + c.EmptyPlaces);
        EXPECT_EQ(store->storeTitle->GetText(), c.Title);
        EXPECT_TRUE(store->emptyActive->ActiveSelf()) << "nothing runs";
        EXPECT_TRUE(store->allShine.empty());
        // The row stands in the middle of the store: its first and last
        // places lie as far either side of it, not from its left edge on.
        const auto* first = store->allCards.front()->GetComponent<engine::RectTransform>();
        const auto* last = store->allCards.back()->GetComponent<engine::RectTransform>();
        ASSERT_TRUE(first != nullptr && last != nullptr);
        EXPECT_FLOAT_EQ(first->AnchoredPosition().x, -last->AnchoredPosition().x);
        // Anchored positions are measured from the anchor, so the mirrored x values above mean a
        // centred row only when that anchor is the middle, 0.5.
        EXPECT_EQ(first->AnchorMin().x, 0.5f);
        store->Close();
        // Lets the closed window go before the next case opens a store of its own.
        Frames(30);
    }
}

TEST_F(BuffsWindowsTest, ARunningBuffThatRunsOutLeavesWithinASecond)
{
    Run(MONEY_BUFF, 2);
    BuffsStoreWindow* store = OpenStore();
    ASSERT_EQ(store->allActive.size(), 1u);
    EXPECT_FALSE(store->emptyActive->ActiveSelf());
    EXPECT_EQ(store->allShine.size(), 1u);
    EXPECT_EQ(store->allActive.front()->timerPanel->Text(), "00:00:02");
    // Runs 10 frames and moves the clock by 1 second, which leaves the buff 1 of its 2 seconds, so
    // it must still be there.
    Pass(1.05f);
    EXPECT_EQ(store->allActive.size(), 1u);
    // The clock reaches the buff's end on the tenth of these 20 frames and is one second past it
    // on the last. The buff must be gone from the window and from the player's own list.
    Pass(2.0f);
    EXPECT_TRUE(store->allActive.empty());
    EXPECT_TRUE(Game::User->Buffs->Active.empty());
    EXPECT_TRUE(store->emptyActive->ActiveSelf());
}

// One active place exists, so the first activation is free and the second needs place 2 at 15
// crystals. Paying takes two taps, and the balance goes from 100 to 85 once.
TEST_F(BuffsWindowsTest, AStoredCardActivatesOnAFreePlaceAtOnceAndOtherwiseForCrystalsOnTheSecondTap)
{
    Hold(CRYSTALS, 100);
    // The two buffs differ in buff_type, so the second is held back by the lack of a place and not
    // by a running buff of its kind.
    Store({MONEY_BUFF, EXP_BUFF});
    BuffsStoreWindow* store = OpenStore();
    Tap(store->allStore.front().Get());
    auto* activate = Windows->GetOpenWindow<BuffsActivateWindow>();
    ASSERT_NE(activate, nullptr);
    EXPECT_TRUE(activate->btnActivate->GetGameObject().ActiveSelf());
    EXPECT_FALSE(activate->btnActivatePay->GetGameObject().ActiveSelf());
    Tap(activate->btnActivate.Get());
    Frames(30);
    EXPECT_EQ(QueuedActions(), std::vector<std::string>{"buffactivation"});
    EXPECT_EQ(Windows->GetOpenWindow<BuffsStoreWindow>(), nullptr) << "a done choice closes the store";

    store = OpenStore();
    Tap(store->allStore.front().Get());
    activate = Windows->GetOpenWindow<BuffsActivateWindow>();
    ASSERT_NE(activate, nullptr);
    EXPECT_FALSE(activate->btnActivate->GetGameObject().ActiveSelf()) << "the only active place is used";
    ASSERT_TRUE(activate->btnActivatePay->GetGameObject().ActiveSelf());
    EXPECT_EQ(activate->btnActivatePay->Text2(), "15") << "the price of the second running place";
    Tap(activate->btnActivatePay.Get());
    EXPECT_EQ(QueuedActions().size(), 1u) << "one tap only asks again";
    Tap(activate->btnActivatePay.Get());
    EXPECT_EQ(QueuedActions(), (std::vector<std::string>{"buffactivation", "buffactivation"}));
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), 85);
    EXPECT_EQ(Game::User->Buffs->Active.size(), 2u);
}

// MONEY_BUFF and MONEY_BUFF_2 have different ids but share the buff_type carordermoney1, so the
// clash is one of kind, not of id. Both activation buttons are disabled, while removal still works
// and settles the answer.
TEST_F(BuffsWindowsTest, ABuffOfARunningKindCannotBeActivatedYetCanBeDeleted)
{
    Run(MONEY_BUFF_2, 100);
    Store({MONEY_BUFF});
    engine::Promise<bool> answer = BuffsActivateWindow::Of(Windows, Buff(MONEY_BUFF));
    auto* activate = Windows->GetOpenWindow<BuffsActivateWindow>();
    ASSERT_NE(activate, nullptr);
    EXPECT_FALSE(activate->btnActivate->ButtonEnabled());
    EXPECT_FALSE(activate->btnActivatePay->ButtonEnabled());
    EXPECT_EQ(activate->ask->GetText(), Utils::Localize("buffs_is_active"));
    Tap(activate->btnRemove.Get());
    EXPECT_EQ(QueuedActions(), std::vector<std::string>{"buffstoretrash"});
    EXPECT_TRUE(Game::User->Buffs->Store.empty());
    ASSERT_FALSE(answer.IsPending());
}

// The first round closes the window and must change nothing, which lets the second round find the
// same buff still running and delete it.
TEST_F(BuffsWindowsTest, ARunningCardOffersItsDeletionAndClosingItOtherwiseAnswersFalse)
{
    Run(MONEY_BUFF, 100);
    for (bool confirm : {false, true}) {
        engine::Promise<bool> answer = BuffsRemoveActiveWindow::Of(Windows, Game::User->Buffs->Active.front());
        auto* window = Windows->GetOpenWindow<BuffsRemoveActiveWindow>();
        ASSERT_NE(window, nullptr);
        std::optional<bool> result;
        answer.Then([&result](bool value) { result = value; });
        confirm ? Tap(window->btnRemove.Get()) : window->Close();
        // An empty optional is not equal to false, so the first round also proves that the answer
        // arrived. It is read before any frame runs.
        EXPECT_EQ(result, confirm);
        Frames(30);
    }
    // A single entry after both rounds shows that closing without a choice queued nothing.
    EXPECT_EQ(QueuedActions(), std::vector<std::string>{"buffactivetrash"});
    EXPECT_TRUE(Game::User->Buffs->Active.empty());
}

// Closing counts as a decision here: the answer is true, one bufftrash is queued and the held
// count drops from 1 to 0. The back button is barred from closing this window.
TEST_F(BuffsWindowsTest, TheFullStoreClosedWithoutAChoiceThrowsTheNewBuffAway)
{
    Hold(EXP_BUFF, 1);
    Store({MONEY_BUFF});
    std::optional<bool> result;
    BuffsStoreFullWindow::Of(Windows, Buff(EXP_BUFF), false).Then([&result](bool value) { result = value; });
    auto* window = Windows->GetOpenWindow<BuffsStoreFullWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanCloseByBackButton);
    EXPECT_TRUE(window->btnToStoreChange->GetGameObject().ActiveSelf());
    window->Close();
    EXPECT_EQ(result, true);
    EXPECT_EQ(QueuedActions(), std::vector<std::string>{"bufftrash"});
    EXPECT_EQ(Game::User->Items->Get(EXP_BUFF, 1), 0);
}

// The path goes from the full store window to the store in replace mode, then to the replace
// window. Backing out of the last one leaves the first open and its answer unsettled, so the
// second round can start again from the same pointer.
TEST_F(BuffsWindowsTest, ReplacingFromTheFullStoreSendsTheStoredPlaceAndAnUnconfirmedReplaceKeepsItOpen)
{
    Hold(EXP_BUFF, 1);
    Store({MONEY_BUFF, FIELD_BUFF});
    std::optional<bool> result;
    BuffsStoreFullWindow::Of(Windows, Buff(EXP_BUFF), false).Then([&result](bool value) { result = value; });
    auto* full = Windows->GetOpenWindow<BuffsStoreFullWindow>();
    ASSERT_NE(full, nullptr);
    for (bool confirm : {false, true}) {
        Tap(full->btnToStoreChange.Get());
        auto* store = Windows->GetOpenWindow<BuffsStoreWindow>();
        ASSERT_NE(store, nullptr);
        // Picks index 1, the FIELD_BUFF place, so a replace that always took the first place would
        // fail the check at the end.
        Tap(store->allStore[1].Get());
        EXPECT_EQ(Windows->GetOpenWindow<BuffsActivateWindow>(), nullptr) << "replace mode picks, it does not activate";
        auto* replace = Windows->GetOpenWindow<BuffsReplaceWindow>();
        ASSERT_NE(replace, nullptr);
        confirm ? Tap(replace->btnReplace.Get()) : replace->Close();
        Frames(30);
        EXPECT_EQ(result.has_value(), confirm);
    }
    EXPECT_EQ(result, true);
    // One request after two rounds means that the cancelled replace sent nothing.
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "buffputstore");
    // Compares shared pointers, so the place must hold the very catalogue object and not an equal
    // copy.
    EXPECT_EQ(Game::User->Buffs->Store[1], Buff(EXP_BUFF));
}

// Cases build on each other, since the window keeps its page between them, so their order matters.
// Steps is the number of moves made before the check; the last case moves right from page 3 and
// must stay there.
TEST_F(BuffsWindowsTest, TheHelpArrowsShowOnlyTowardsAPageThereIs)
{
    BuffsTutorWindow* help = BuffsTutorWindow::Of(Windows);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->pages.size(), 3u);
    const struct {
        int Steps;
        bool Left;
        bool Right;
        std::string Count;
    } cases[] = {{0, false, true, "1/3"}, {1, true, true, "2/3"}, {1, true, false, "3/3"}, {1, true, false, "3/3"}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.Steps; ++i) {
            // Called directly, so the move past the last page is tried although the right arrow is
            // hidden by then.
            help->PageRight();
        }
        EXPECT_EQ(help->btnLeft->GetGameObject().ActiveSelf(), c.Left) << c.Count;
        EXPECT_EQ(help->btnRight->GetGameObject().ActiveSelf(), c.Right) << c.Count;
        EXPECT_EQ(help->count->GetText(), c.Count);
        // Takes the page number from the first character of the count, so "2/3" leads to
        // buff_info_2. This works while page numbers have one digit.
        EXPECT_EQ(help->pages[help->curPage].text->GetText(), Utils::Localize("buff_info_" + c.Count.substr(0, 1)));
    }
}

} // namespace
