// The bank pack bonus window over a scripted server: wheels beyond the reward
// are hidden and the shown ones centred, the button leads to the bank before the purchase and closes the
// window after it, and every close of an earned bonus claims it once.

#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/ItemWheel.h"
#include "UI/Screens/Offers/OfferBankPackBonusWindow.h"
#include "User/Offers/UserOfferBankPackBonus.h"

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BONUS_WINDOW_OFFER = 144;

// Works over the claim fixture's scripted server, which is polled each frame and whose sent
// requests Claims counts. The offer is loaded from JSON with two rewards and an end one hour
// ahead. IsBought then decides which state the window opens in: leading to the bank or giving the
// reward.
class OfferBankPackBonusWindowTest : public test::OfferClaimWindowFixture {
protected:
    OfferBankPackBonusWindowTest()
    {
        Offer->Update(nlohmann::ordered_json::parse(
            R"({"type": "bpb", "tm": )" + std::to_string(NOW + 3600) + R"(, "rits": [{"id": 1, "cnt": 500}, {"id": 2, "cnt": 10}]})"));
    }

    OfferBankPackBonusWindow* Open() { return OfferBankPackBonusWindow::Of(*Windows, Offer); }
    static std::string ButtonText(const OfferBankPackBonusWindow& window)
    {
        // The search includes inactive children; a button without a label gives an empty string,
        // so the comparison fails instead of crashing.
        const auto* label = window._bankButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
        return label != nullptr ? label->GetText() : std::string();
    }

    // Gives the wheel's x relative to its parent. Two wheels centred as a pair lie at -d and +d,
    // which is what the first test compares.
    static float WheelX(const OfferBankPackBonusWindow& window, std::size_t index)
    {
        const engine::GameObject& wheel = window._itemGroups[index]->GetGameObject();
        return wheel.GetTransform().Position().x - wheel.GetTransform().Parent()->Position().x;
    }

    std::shared_ptr<UserOfferBankPackBonus> Offer = std::make_shared<UserOfferBankPackBonus>(BONUS_WINDOW_OFFER);
};

TEST_F(OfferBankPackBonusWindowTest, BeforeThePurchaseOnlyTheRewardsWheelsShowAndTheButtonLeadsToTheBank)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<bool> shown;
    for (const auto& wheel : window->_itemGroups) {
        shown.push_back(wheel->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false})) << "two rewards in four wheels";
    // Wheel positions are only right after a layout pass, so one is forced before they are read.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(WheelX(*window, 0), -WheelX(*window, 1)) << "the shown wheels stand in the middle";
    EXPECT_EQ(ButtonText(*window), "toBank");
    // Time for the opening to finish before the back key; the second wait lets the close and any
    // request it makes go through.
    Seconds(1);
    Back();
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Claims(), 0) << "nothing is earned yet";
}

TEST_F(OfferBankPackBonusWindowTest, EveryCloseOfAnEarnedBonusClaimsIt)
{
    // Set before opening, so the window is built in its earned state.
    Offer->IsBought = true;
    auto* byButton = Open();
    ASSERT_NE(byButton, nullptr);
    EXPECT_EQ(ButtonText(*byButton), "label_get_reward");
    Seconds(1);
    byButton->_bankButton->onClick().OnNext(engine::Unit{});
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Claims(), 1);

    // The same offer is opened again and is still marked bought. Claims counts from the start of
    // the test, so one claim per close makes 1 + 1 = 2.
    ASSERT_NE(Open(), nullptr);
    Seconds(1);
    Back();
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Claims(), 2) << "the back key claims too";
}

} // namespace
