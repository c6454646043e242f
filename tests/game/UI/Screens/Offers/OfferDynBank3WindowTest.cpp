// The dynamic bank window over a scripted server: slots fill from the earlier
// choice and from taps on the choices, a tapped slot gives its place to the
// ones after it, buying waits for every slot, and the choice reaches the
// server as "actionset" before the purchase or when the window closes.

#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/DynBank3ItemView.h"
#include "UI/Screens/Offers/OfferDynBank3Window.h"
#include "User/Offers/UserOfferDynBank3.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// Drives the window through its own button streams and reads back two things: what the slots show,
// and which selection lists reached the scripted server. A test opens the window with a JSON
// selection, taps slots or choices, then checks the items or the saved lists. Selections hold
// zero-based positions in the offer's "select" list rather than item ids, and the tests rely on
// translating between the two. The offer object lives in the fixture, so a second opening within
// one test updates the same offer.
constexpr int DYNBANK_OFFER = 1405;
constexpr int DYNBANK_POSITION = 1404;

class OfferDynBank3WindowTest : public test::OfferClaimWindowFixture {
protected:
    // Both parameters are raw JSON spliced into the offer's update. The four choices are, by
    // index, items 1, 30, 51 and 11, so a selection of "[0, 2]" means items 1 and 51.
    OfferDynBank3Window* Open(const std::string& selected, const std::string& entity = R"([{"id": 2, "cnt": 30}])")
    {
        // The position exists before the update names it as "pos".
        Position(DYNBANK_POSITION, {ItemCount(2, 30)});
        Offer->Update(nlohmann::ordered_json::parse(R"({"type": "dynbank3", "pos": 1404, "tm": )" + std::to_string(NOW + 3600)
            + R"(, "entity": )" + entity + R"(, "select": [{"id": 1, "cnt": 500}, {"id": 30, "cnt": 5},
               {"id": 51, "cnt": 20}, {"id": 11, "cnt": 2}], "selected": )" + selected + "}"));
        auto* window = OfferDynBank3Window::Of(*Windows, Offer);
        Frame();
        return window;
    }
    // The item ids the slots show, 0 for an empty slot.
    static std::vector<int> Slots(const OfferDynBank3Window& window)
    {
        std::vector<int> shown;
        // Current() is read only for a filled slot; an empty one is reported as 0, which no choice
        // here uses as an id.
        for (const auto& slot : window.slotsItems) {
            shown.push_back(slot->IsEmpty() ? 0 : slot->Current()->ItemId);
        }
        return shown;
    }
    // Pushes the click straight into the button's stream, so no pointer input or screen position
    // is involved.
    static void Tap(const engine::Handle<DynBank3ItemView>& view) { view->btn->onClick().OnNext(engine::Unit{}); }
    // The "selected" lists of the "actionset" commands sent, in order.
    std::vector<std::string> Saved() const
    {
        std::vector<std::string> lists;
        // Captures the text between the brackets. An empty list still matches and yields "", which
        // keeps a saved empty choice distinct from no save at all.
        static const std::regex selected(R"re("selected":\[([^\]]*)\])re");
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            std::smatch found;
            // Both conditions must hold, so other requests, such as those of the purchase, add
            // nothing to the result.
            if (body.find(R"("action":"actionset")") != std::string::npos && std::regex_search(body, found, selected)) {
                lists.push_back(found[1].str());
            }
        }
        return lists;
    }

    std::shared_ptr<UserOfferDynBank3> Offer = std::make_shared<UserOfferDynBank3>(DYNBANK_OFFER);
};

TEST_F(OfferDynBank3WindowTest, AnEarlierFullChoiceFillsTheSlotsAndAllowsBuyingAtOnce)
{
    auto* window = Open("[3, 0, 0]");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->slotsItems.size(), 3u);
    EXPECT_EQ(window->choices.size(), 4u);
    // Index 3 is item 11 and index 0 is item 1, which may be chosen twice.
    EXPECT_EQ(Slots(*window), (std::vector<int>{11, 1, 1}));
    EXPECT_TRUE(window->buyBtn->ButtonEnabled());
}

TEST_F(OfferDynBank3WindowTest, ATappedSlotShiftsTheOthersLeftAndAChoiceFillsTheFirstEmptySlotUntilAllAreFull)
{
    auto* window = Open("[0, 1, 2]");
    ASSERT_NE(window, nullptr);
    Tap(window->slotsItems[0]);
    // Items 1, 30, 51 lose the first one; 30 and 51 move left and the gap ends up last, which
    // disables buying.
    EXPECT_EQ(Slots(*window), (std::vector<int>{30, 51, 0}));
    EXPECT_FALSE(window->buyBtn->ButtonEnabled());
    Tap(window->slotsItems[2]);
    EXPECT_EQ(Slots(*window), (std::vector<int>{30, 51, 0})) << "an empty slot does nothing";

    Tap(window->choices[1]);
    EXPECT_EQ(Slots(*window), (std::vector<int>{30, 51, 30}));
    EXPECT_TRUE(window->buyBtn->ButtonEnabled());
    // All three slots are taken again by now, so a fourth pick must not grow the selection.
    Tap(window->choices[3]);
    EXPECT_EQ(window->selected.size(), 3u) << "a choice with every slot full is ignored";
}

TEST_F(OfferDynBank3WindowTest, ASlotRefilledWithTheItemItShowedBeforeCountsAsFilled)
{
    auto* window = Open("[0, 1]");
    ASSERT_NE(window, nullptr);
    Tap(window->slotsItems[0]);
    // The tap on the first slot leaves 30 in front and two slots empty. The first two of these
    // taps fill them and the last two must be ignored.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(window->choices[1]);
    }
    EXPECT_EQ(Slots(*window), (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(window->selected.size(), 3u) << "the emptied second slot took the same item again";
    EXPECT_TRUE(window->buyBtn->ButtonEnabled());
}

TEST_F(OfferDynBank3WindowTest, AClosedWindowSavesTheChoiceWithEveryRepeatAndAnEmptyChoiceToo)
{
    auto* window = Open("[]");
    ASSERT_NE(window, nullptr);
    // The same choice is tapped twice to show that repeats are kept: the list is "2,2", not "2".
    Tap(window->choices[2]);
    Tap(window->choices[2]);
    Seconds(1);
    Back();
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Saved(), (std::vector<std::string>{"2,2"}));

    ASSERT_NE(Open("[]"), nullptr);
    Seconds(1);
    Back();
    Seconds(1);
    // Saved() covers both openings, so the first list is still there and the second close adds an
    // empty one.
    EXPECT_EQ(Saved(), (std::vector<std::string>{"2,2", ""}));
}

TEST_F(OfferDynBank3WindowTest, BuyingSavesTheChoiceOnceAndClosesTheWindow)
{
    auto* window = Open("[1, 1, 0]");
    ASSERT_NE(window, nullptr);
    // The selection is full from the start, so the purchase can go ahead without a tap on a
    // choice.
    window->buyBtn->onClick().OnNext(engine::Unit{});
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Saved(), (std::vector<std::string>{"1,1,0"})) << "no second save on the close that follows";
}

TEST_F(OfferDynBank3WindowTest, AnOfferWithoutARewardEntityDrawsNoReward)
{
    // The second argument replaces the default reward of 30 of item 2 with an empty entity list.
    auto* window = Open("[]", "[]");
    ASSERT_NE(window, nullptr);
    Seconds(1);
    EXPECT_TRUE(window->rewardContainer->GetGameObject().Children().empty());
}

} // namespace
