// The offer pass window over its own template: the steps bound by id to the
// row (spare views hidden, gaps in the ids kept inside the row), clicks taken
// only by the open step while nothing plays, a take played through (check
// mark, unlock, the freed view refilled with the next step at the row's end),
// the prizes drawn big or small (a group's picture named after what holds
// its prizes), and the prize bubble.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/Offers/OfferPassFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Offers/OPItem.h"
#include "UI/Screens/Offers/OPPrizeItem.h"
#include "UI/Screens/Offers/OfferPassWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferPass.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the pass window against a scripted pass. Steps() feeds the pass through the same Update a
// server answer would use, Open() shows the window, and Shown(), States() and Slots() each turn
// the row of views into a vector with one entry per view, in the order of _offerItems. That order
// is fixed while the views move, so a view's index and its slot differ after a take. The opening
// and each change lock the window while they play, so tests wait with Seconds() before they tap.
class OfferPassWindowTest : public test::OfferPassFixture {
protected:
    // Steps of these ids, one coin times the id each, or `reward` for all.
    void Steps(const std::vector<int>& ids, const std::string& reward = {})
    {
        // The data object is built as text, one member per id in the order given. Steps({1, 2})
        // gives "1" a reward of item 1 with count 1 and "2" the same item with count 2, joined by
        // a comma.
        std::string data;
        for (int id : ids) {
            data += (data.empty() ? "" : ", ") + ("\"" + std::to_string(id) + "\": {\"reward\": "
                + (reward.empty() ? "[{\"id\": 1, \"cnt\": " + std::to_string(id) + "}]" : reward) + "}");
        }
        // The end lies an hour after the current time, so the pass keeps running unless a test
        // changes TimeEnd. An id left out of a later call is not removed: Steps({7}) adds step 7
        // to those already there.
        Pass->Update(nlohmann::ordered_json::parse(R"({"id": 1406, "type": "op", "tm": )" + std::to_string(Now + 3600)
            + R"(, "data": {)" + data + "}}"));
    }
    OfferPassWindow* Open()
    {
        // The frame after opening lets the window do its first update before a test looks at the
        // row.
        auto* window = OfferPassWindow::Of(*Windows, Pass);
        Frame();
        return window;
    }
    // The step id each view shows, 0 for a hidden view.
    static std::vector<int> Shown(const OfferPassWindow& window)
    {
        std::vector<int> ids;
        for (const auto& view : window._offerItems) {
            // Both conditions matter: a hidden view may still hold a step, and an active one may
            // have none.
            ids.push_back(view->GetGameObject().ActiveSelf() && view->Threshold != nullptr ? view->Threshold->Id : 0);
        }
        return ids;
    }
    static std::vector<OPStates> States(const OfferPassWindow& window)
    {
        std::vector<OPStates> states;
        for (const auto& view : window._offerItems) {
            states.push_back(view->State());
        }
        return states;
    }
    // The slot index each view stands at, -1 for none of the laid-out places.
    static std::vector<int> Slots(const OfferPassWindow& window)
    {
        std::vector<int> slots;
        for (const auto& view : window._offerItems) {
            const auto at = engine::RectTransform::Ensure(view->GetGameObject()).AnchoredPosition();
            int slot = -1;
            // The positions are compared exactly, so a view that is part way between two places
            // matches none and keeps -1. The sliding test depends on this.
            for (std::size_t i = 0; i < window.OfferPoses.size(); ++i) {
                if (window.OfferPoses[i].x == at.x && window.OfferPoses[i].y == at.y) {
                    slot = static_cast<int>(i);
                }
            }
            slots.push_back(slot);
        }
        return slots;
    }
    // Fires the button's click stream directly, without a pointer or hit test, so whether the
    // click counts is left to the code behind the button.
    static void Tap(const OPItem& view) { view._buyButton->onClick().OnNext(engine::Unit{}); }

    std::shared_ptr<UserOfferPass> Pass = std::make_shared<UserOfferPass>(1406);
};

using S = OPStates;

TEST_F(OfferPassWindowTest, EightStepsFillTheSixViewsByIdWithTheFirstOpen)
{
    // Given in reverse to show that the row is ordered by id and not by the order of arrival.
    // Steps 7 and 8 have no view yet.
    Steps({8, 7, 6, 5, 4, 3, 2, 1});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->_offerItems.size(), 6u);
    EXPECT_EQ(Shown(*window), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(States(*window), (std::vector<S>{S::Opened, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(Slots(*window), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(window->_offerItems[1]->LockAnimation(), OPItem::LOCK_IDLE_STATE);
}

TEST_F(OfferPassWindowTest, AShortTrackHidesTheSpareViewsAndGapsStayInsideTheRow)
{
    // The slot follows a step's rank among the ids and not the id itself: 9 is the third of three
    // and stands at index 2.
    Steps({1, 2, 9});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(*window), (std::vector<int>{1, 2, 9, 0, 0, 0}));
    EXPECT_EQ(Slots(*window)[2], 2) << "id 9 takes the third slot, not one past the row";
}

TEST_F(OfferPassWindowTest, OnlyTheOpenStepTakesAClickAndOnlyOnceTheOpeningHasPlayed)
{
    Steps({1, 2, 3, 4, 5, 6, 7});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Locked) << "the opening plays";
    // Tapped while the opening still plays; the count is read two seconds later, so a click that
    // was merely put off would show up too.
    Tap(*window->_offerItems[0]);
    Seconds(2);
    ASSERT_FALSE(window->Locked);
    EXPECT_EQ(Claims(), 0) << "a click during the opening";
    Tap(*window->_offerItems[1]);
    Frames(3);
    EXPECT_EQ(Claims(), 0) << "a locked step";
    Tap(*window->_offerItems[0]);
    Frames(3);
    EXPECT_EQ(Claims(), 1);
}

TEST_F(OfferPassWindowTest, ATakeChecksTheStepUnlocksTheNextAndRefillsTheFreedViewAtTheEnd)
{
    // One step more than there are views, so the view freed by the take has step 7 to show.
    Steps({1, 2, 3, 4, 5, 6, 7});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    Seconds(2);
    // Kept from before the take, because the same view object is reused for another step and is
    // checked again at the end.
    OPItem* first = window->_offerItems[0].Get();
    Tap(*first);
    Frames(3);
    auto* items = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(items, nullptr);
    // The change on the track starts only after the window with the items received has been
    // closed.
    items->Close();
    Frames(5);
    EXPECT_TRUE(window->Locked) << "the change plays";
    // An update arriving in the middle of the change must not start another one; the finished
    // count of 1 below checks that.
    Pass->OnUpdated.Invoke();
    Seconds(6);
    EXPECT_FALSE(window->Locked);
    EXPECT_EQ(window->FinishedSequences(), 1) << "an update during the change starts no second one";
    // View 0 showed step 1 and now shows step 7 at slot 5. The other five keep their steps and
    // each moves down one slot, so step 2 in view 1 stands at slot 0 and is the open one.
    EXPECT_EQ(Shown(*window), (std::vector<int>{7, 2, 3, 4, 5, 6}));
    EXPECT_EQ(States(*window), (std::vector<S>{S::Locked, S::Opened, S::Locked, S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(Slots(*window), (std::vector<int>{5, 0, 1, 2, 3, 4})) << "the row slid one slot towards the start";
    EXPECT_FALSE(first->Dirty);
}

TEST_F(OfferPassWindowTest, TheTitleAndTheStepsGrowInAndTheRowSlidesRatherThanJumping)
{
    Steps({1, 2, 3, 4, 5, 6, 7});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // Early enough to catch both scales on their way; each is checked against its final value of 1
    // and against a lower bound near its start.
    Seconds(0.2f);
    const float title = window->_title->GetGameObject().GetTransform().LocalScale().x;
    const float step = window->_offerItems[0]->GetGameObject().GetTransform().LocalScale().x;
    // Half way neither is at its start nor at its end.
    EXPECT_GT(std::abs(title - 1), 0.02f) << "the title grows: " << title;
    EXPECT_GT(title, 0.1f);
    EXPECT_GT(std::abs(step - 1), 0.02f) << "the first step grows in: " << step;
    EXPECT_GT(step, 0.12f);

    Seconds(2);
    Tap(*window->_offerItems[0]);
    Frames(3);
    Windows->GetOpenWindow<YouGotItemsWindow>()->Close();
    // Frame by frame through the change: a view seen between two laid-out places is sliding.
    bool between = false;
    // The slide may begin at any frame of the change, so each one is examined until a moving view
    // is seen. The limit of 400 frames ends the loop if the row jumps.
    for (int frame = 0; frame < 400 && !between; ++frame) {
        Frame();
        const auto slots = Slots(*window);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A hidden view is left out, since the freed view may be away from the laid-out places
            // without sliding.
            between = between || (slots[i] < 0 && window->_offerItems[i]->GetGameObject().ActiveSelf());
        }
    }
    EXPECT_TRUE(between) << "the row slides one slot along";
    Seconds(6);
    EXPECT_EQ(Slots(*window), (std::vector<int>{5, 0, 1, 2, 3, 4}));
}

TEST_F(OfferPassWindowTest, AChangeWaitsForSixOpenStepsFromTheServer)
{
    Steps({1, 2, 3, 4, 5, 6});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    Seconds(2);
    // Clears step 1 on the pass itself, without a tap or a claim, which leaves steps 2 to 6: five
    // open steps for six views.
    Pass->Thresholds.at(1)->ClearFromParent();
    Seconds(3);
    EXPECT_TRUE(window->Locked) << "five open: waiting for the server";
    EXPECT_EQ(window->_offerItems[0]->State(), S::Opened) << "nothing played yet";
    // Brings the count back to six, and the waiting change can play.
    Steps({7});
    Seconds(6);
    EXPECT_FALSE(window->Locked);
    EXPECT_EQ(Shown(*window), (std::vector<int>{7, 2, 3, 4, 5, 6}));
}

TEST_F(OfferPassWindowTest, ASingleItemOfOneIsDrawnBigAndAnyOtherCountSmall)
{
    // Being big needs both a single prize and a count of one: two of the same item is small, and
    // so are two prizes of one each.
    const struct {
        const char* Reward;
        bool Big;
    } cases[] = {{R"([{"id": 2, "cnt": 1}])", true}, {R"([{"id": 2, "cnt": 2}])", false},
        {R"([{"id": 2, "cnt": 1}, {"id": 1, "cnt": 1}])", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reward);
        // A fresh pass for each case, since steps from the case before would otherwise stay in it.
        Pass = std::make_shared<UserOfferPass>(1406);
        Steps({1, 2, 3, 4, 5, 6}, c.Reward);
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        auto prizes = window->_offerItems[0]->_layoutContainer->GetComponentsInChildren<OPPrizeItem>(true);
        ASSERT_FALSE(prizes.empty());
        EXPECT_EQ(prizes.front()->IsBig(), c.Big);
        EXPECT_FALSE(prizes.front()->HelpIcon->ActiveSelf());
        if (c.Big) {
            const auto& shown = prizes.front()->IconBig->GetSprite();
            ASSERT_TRUE(shown.has_value());
            // The expected path comes from the icon factory for item 2, so the check holds
            // whatever tile the factory picks.
            EXPECT_EQ(shown->PicturePath, ItemsIconFactory::StandInFor(*Game::Static->Items->Get(2)).PicturePath)
                << "a crystal drawn big keeps the crystals' own tile";
        }
        window->Close();
        // The closing window gets time to go before the next case opens its own.
        Frames(30);
    }
}

TEST_F(OfferPassWindowTest, AGroupPictureWithoutArtNamesWhatHoldsThePrizesElseItsFirstPrize)
{
    FakeLocalizationServices services;
    // Only op_chest has a text under its stand_in_ key. The icon box has none, so its name falls
    // back to item 1, the first prize in the group.
    const GameLocalization::Texts texts{{"stand_in_op_chest", "Chest"}, {"item_1", "Coins"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    const struct {
        std::string Icon;
        const char* Name;
    } cases[] = {{"op_chest", "Chest"}, {"box", "Coins"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Icon);
        Pass = std::make_shared<UserOfferPass>(1406);
        // Both prizes carry the same icon, which makes them one group drawn as a single view.
        Steps({1, 2, 3, 4, 5, 6},
            R"([{"id": 1, "cnt": 5, "icon": ")" + c.Icon + R"("}, {"id": 2, "cnt": 3, "icon": ")" + c.Icon + R"("}])");
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        auto prizes = window->_offerItems[0]->_layoutContainer->GetComponentsInChildren<OPPrizeItem>(true);
        ASSERT_EQ(prizes.size(), 1u);
        const auto& shown = prizes.front()->IconBig->GetSprite();
        ASSERT_TRUE(shown.has_value());
        const auto standIn = engine::SpriteStandIn::FromPath(shown->PicturePath);
        ASSERT_TRUE(standIn.has_value());
        EXPECT_EQ(standIn->Name, c.Name);
        window->Close();
        Frames(30);
    }
    // The localization is global and was built over the local services, so it is dropped before
    // they go out of scope.
    Game::Localization.reset();
}

TEST_F(OfferPassWindowTest, AGroupPictureTogglesTheBubbleWhichClosesByItselfOrOnAClickOutside)
{
    // Two prizes share the icon bag, so the step holds one prize view with a help icon, and the
    // bubble lists the two prizes.
    Steps({1, 2, 3, 4, 5, 6}, R"([{"id": 1, "cnt": 5, "icon": "bag"}, {"id": 2, "cnt": 3, "icon": "bag"}])");
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto prizes = window->_offerItems[0]->_layoutContainer->GetComponentsInChildren<OPPrizeItem>(true);
    ASSERT_EQ(prizes.size(), 1u);
    OPPrizeItem& bag = *prizes.front();
    EXPECT_TRUE(bag.HelpIcon->ActiveSelf());
    EXPECT_FALSE(window->BubbleShown());
    bag.OnPointerClick();
    EXPECT_TRUE(window->BubbleShown());
    EXPECT_EQ(window->_prizeHintContainer->Children().size(), 2u) << "one view per prize of the group";
    bag.OnPointerClick();
    EXPECT_FALSE(window->BubbleShown());

    bag.OnPointerClick();
    // Two checks around the limit of three seconds: still shown at 2.5, gone at 3.5. The count
    // starts at the latest click, which opened the bubble anew.
    Seconds(2.5f);
    EXPECT_TRUE(window->BubbleShown());
    Seconds(1);
    EXPECT_FALSE(window->BubbleShown()) << "closed 3 s after it opened";

    bag.OnPointerClick();
    window->OnWindowClick();
    EXPECT_FALSE(window->BubbleShown());
}

// A click at the element's centre that no button took, as the window gets it.
void ClickOn(OfferPassWindow& window, engine::GameObject& element)
{
    engine::PointerEventData click;
    // The position is taken from the element's place on the screen, so the window must decide by
    // geometry whether the click fell on the bubble.
    click.Position = engine::UiDriver::ScreenCentre(engine::RectTransform::Ensure(element));
    window.OnPointerClick(click);
}

TEST_F(OfferPassWindowTest, TheBubbleRowsItsPrizesInsideThePanelAndAClickElsewhereOnThePanelClosesIt)
{
    Steps({1, 2, 3, 4, 5, 6}, R"([{"id": 1, "cnt": 5, "icon": "bag"}, {"id": 2, "cnt": 3, "icon": "bag"}])");
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The opening has to finish first, so that the sizes and positions measured below are at rest.
    Seconds(2);
    auto prizes = window->_offerItems[0]->_layoutContainer->GetComponentsInChildren<OPPrizeItem>(true);
    ASSERT_EQ(prizes.size(), 1u);
    prizes.front()->OnPointerClick();
    ASSERT_TRUE(window->BubbleShown());
    // Part way through the fade, where the alpha is clearly neither 0 nor 1; the next 0.3 seconds
    // bring it to an end before the layout is measured.
    Seconds(0.15f);
    const auto* fade = window->_prizeHintObject->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(fade, nullptr) << "the bubble fades in";
    EXPECT_GT(fade->Alpha(), 0.1f);
    EXPECT_LT(fade->Alpha(), 0.9f);
    Seconds(0.3f);

    const auto cells = window->_prizeHintContainer->Children();
    ASSERT_EQ(cells.size(), 2u);
    const auto& first = engine::RectTransform::Ensure(*cells[0]);
    const auto& second = engine::RectTransform::Ensure(*cells[1]);
    // A distance of at least one cell width between the two positions means that the cells do not
    // overlap.
    EXPECT_GE(second.AnchoredPosition().x - first.AnchoredPosition().x, first.SizeDelta().x) << "side by side";
    const auto& bubble = engine::RectTransform::Ensure(*window->_prizeHintObject);
    const auto& panel = engine::RectTransform::Ensure(*window->_prizeHintObject->Parent());
    EXPECT_GE(bubble.SizeDelta().x, 2 * first.SizeDelta().x) << "the bubble holds both";
    // The offset from the panel's middle plus half the bubble's width is its farthest edge, which
    // may not pass half the panel's width. The first step stands at the end of the row, where the
    // bubble would stick out soonest.
    EXPECT_LE(std::abs(bubble.AnchoredPosition().x) + bubble.SizeDelta().x / 2, panel.SizeDelta().x / 2)
        << "the first step's bubble stays inside the panel";

    ClickOn(*window, *window->_prizeHintObject);
    EXPECT_TRUE(window->BubbleShown()) << "a click on the bubble keeps it";
    ClickOn(*window, window->_description->GetGameObject());
    // BubbleShown() turns false at the click, while the object stays active until its fade is
    // over; the two are checked apart.
    EXPECT_FALSE(window->BubbleShown()) << "a click on the panel outside it closes it";
    EXPECT_TRUE(window->_prizeHintObject->ActiveSelf()) << "fading out";
    Seconds(0.5f);
    EXPECT_FALSE(window->_prizeHintObject->ActiveSelf());
}

// A second group's bubble holds its own prizes only, laid out and sized for them.
TEST_F(OfferPassWindowTest, AnotherGroupsBubbleRowsOnlyItsOwnPrizes)
{
    const std::string two = R"([{"id": 1, "cnt": 5, "icon": "bag"}, {"id": 2, "cnt": 3, "icon": "bag"}])";
    const std::string three
        = R"([{"id": 1, "cnt": 5, "icon": "box"}, {"id": 2, "cnt": 3, "icon": "box"}, {"id": 51, "cnt": 1, "icon": "box"}])";
    std::string data;
    for (int id = 1; id <= 6; ++id) {
        // Only step 2 gets the group of three; the other five steps get the group of two. Steps()
        // cannot mix rewards, so the data is built here.
        data += (id == 1 ? "" : ", ") + ("\"" + std::to_string(id) + "\": {\"reward\": " + (id == 2 ? three : two) + "}");
    }
    Pass->Update(nlohmann::ordered_json::parse(
        R"({"id": 1406, "type": "op", "tm": )" + std::to_string(Now + 3600) + R"(, "data": {)" + data + "}}"));
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    Seconds(2);
    const auto groupOf = [&](std::size_t view) {
        return window->_offerItems[view]->_layoutContainer->GetComponentsInChildren<OPPrizeItem>(true);
    };
    ASSERT_EQ(groupOf(0).size(), 1u);
    ASSERT_EQ(groupOf(1).size(), 1u);
    // The bubble for two prizes is opened first, so that cells left over from it would make the
    // count five instead of three.
    groupOf(0).front()->OnPointerClick();
    Seconds(0.5f);
    groupOf(1).front()->OnPointerClick();
    Seconds(0.5f);
    ASSERT_TRUE(window->BubbleShown());
    const auto cells = window->_prizeHintContainer->Children();
    ASSERT_EQ(cells.size(), 3u) << "the first group's prizes are gone";
    const auto& first = engine::RectTransform::Ensure(*cells.front());
    const auto& last = engine::RectTransform::Ensure(*cells.back());
    // In a centred row the first and last cells lie equally far from the middle, on opposite
    // sides.
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, -last.AnchoredPosition().x) << "the row is centred";
}

TEST_F(OfferPassWindowTest, TheWindowClosesAtThePassEndOnceNothingPlays)
{
    Steps({1, 2, 3, 4, 5, 6});
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The pass ends at once while the opening still plays. The window must outlast the 70 frames
    // and close only when the opening is done.
    Pass->TimeEnd = Now;
    Frames(70);
    EXPECT_TRUE(IsOpen()) << "the opening holds it";
    Seconds(3);
    EXPECT_FALSE(IsOpen());
}

} // namespace
