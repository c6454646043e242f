// The production pet's energy window played by taps against the development
// server: the player feeds the pet out of its treats, the emptied feed's label
// stays red after the button's press and release, every feed button of the
// layout keeps its place (the third sells bamboo for crystals), and the help
// of a resting slot opens beside its button; each feed's treat flies over the
// HUD in its own shape; a crystal ends a slot's rest; a skin shows its time
// left and raises each contract's energy.

#include "integration/ScreenScriptFixture.h"
#include "integration/UiBoxes.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"
#include "UI/Screens/EnergyContract/EnergySlotView.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EnergyContractFeedScriptTest : public ScreenScriptFixture {
protected:
    // The pet with two slots by the road, four honey cakes held; a feed of the
    // first button buys one bamboo for one cake, and two bamboo start a contract.
    EnergyContractFeedScriptTest() : ScreenScriptFixture("energy-feed", "buildings-production-pet") {}

    static constexpr const char* OPEN_PET = "wait-object pet_panda\ntap-object pet_panda\nwait-ui feed0\nwait 1\n";
};

TEST_F(EnergyContractFeedScriptTest, TheLastTreatFedLeavesItsLabelRedAndEveryFeedButtonInPlace)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OPEN_PET));
    EnergyContractWindow* window = Open<EnergyContractWindow>();
    ASSERT_NE(window, nullptr) << "a tap on the pet opens its energy window";
    ASSERT_EQ(window->tokenButtons.size(), 3u);
    EXPECT_EQ(window->cookies.size(), 3u) << "the shop sells bamboo for a honey cake, five treats and a crystal";
    for (const auto& button : window->tokenButtons) {
        EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name();
    }

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui feed0\nwait 0.6\ntap-ui feed0\nwait 0.6\ntap-ui feed0\nwait 0.6\n"
                                         "tap-ui feed0\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("contrstrt").size() == 2; }));
    EXPECT_EQ(Sent("itembuy").size(), 4u);
    const ButtonTextIcon& treats = *window->tokenButtons[0];
    EXPECT_EQ(treats.Text(), "x0");
    EXPECT_EQ(treats.TextField()->GetColor(), (engine::Color{1, 0.46f, 0.46f, 1})) << "the release tint leaves the red";
    EXPECT_EQ(window->tokenButtons[1]->TextField()->GetColor(), (engine::Color{1, 0.46f, 0.46f, 1}))
        << "no treat is held";
    EXPECT_EQ(window->tokenButtons[2]->TextField()->GetColor(), (engine::Color{1, 1, 1, 1})) << "crystals are held";
}

TEST_F(EnergyContractFeedScriptTest, ARestingSlotsHelpOpensToTheLowerLeftOfItsButton)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, std::string(OPEN_PET) + "tap-ui feed0\nwait 0.6\ntap-ui feed0\nwait 0.3\n"));
    const engine::GameObject* layer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    ASSERT_NE(layer, nullptr);
    const engine::GameObject* flying = layer->Find("feedFly");
    ASSERT_NE(flying, nullptr) << "the treat flies over the HUD";
    EXPECT_TRUE(flying->GetComponent<engine::Image>()->PreserveAspect()) << "the treat keeps its shape";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-ui slot0/_helpBtn\nwait 0.5\n"));
    EXPECT_EQ(layer->Find("feedFly"), nullptr) << "the flight ends after a second";
    EnergyContractWindow* window = Open<EnergyContractWindow>();
    ASSERT_NE(window, nullptr);
    EnergySlotView& slot = *window->_energySlots.at(0);
    ASSERT_TRUE(slot.IsFull()) << "two treats filled the first slot";
    const auto* display = slot.GetGameObject().Find("_helpBtn")->GetComponent<HintDisplayClick>();
    ASSERT_NE(display, nullptr);
    EXPECT_FLOAT_EQ(display->StaticOffset.x, -120);
    EXPECT_FLOAT_EQ(display->StaticOffset.y, -60);
}

// The pet rests two minutes after a contract; a crystal wakes it at once.
TEST_F(EnergyContractFeedScriptTest, ACrystalEndsTheRestAndTheSlotIsEmptyAgain)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, std::string(OPEN_PET) + "tap-ui feed0\nwait 0.6\ntap-ui feed0\nwait 2\n"));
    EnergyContractWindow* window = Open<EnergyContractWindow>();
    ASSERT_NE(window, nullptr);
    EnergySlotView& slot = *window->_energySlots.at(0);
    ASSERT_TRUE(slot.IsFull());
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("contrstrt").empty(); }));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui slot0/_speedUpBtn\nwait 2\n"));
    EXPECT_EQ(slot.FillProgress, 0) << "the rest is over: the slot is empty";
    EXPECT_FALSE(slot.GetGameObject().Find("_speedUpBtn")->ActiveSelf());
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("contrendforce").empty(); }));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), 24) << "one of the 25 crystals paid: " << Sent("contrendforce").front().dump();
}

// The same pet wearing a golden skin for two hours, its "score" 25 %: each
// contract's 5 energy grow to ceil(6.25) = 7, and each slot tells +1.
class EnergyContractSkinScriptTest : public ScreenScriptFixture {
protected:
    EnergyContractSkinScriptTest() : ScreenScriptFixture("energy-skin", "buildings-pet-skin") {}
};

TEST_F(EnergyContractSkinScriptTest, TheSkinsTimeLeftShowsAndItsBonusRaisesEachContractsEnergy)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait-object pet_panda_1\ntap-object pet_panda_1\nwait-ui feed0\nwait 1\n"));
    EnergyContractWindow* window = Open<EnergyContractWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->skinTimer->GetGameObject().ActiveInHierarchy());
    const std::string left = window->skinTimer->GetText();
    EXPECT_EQ(left.rfind("Ends in ", 0), 0u) << left;
    EXPECT_GT(left.size(), std::string("Ends in ").size()) << "the time left follows: " << left;
    EnergySlotView& slot = *window->_energySlots.at(0);
    EXPECT_EQ(slot._skinBonus->GetText(), "+1");
    EXPECT_FALSE(ui_boxes::Overlap(slot._skinBonus->GetGameObject(), *slot.GetGameObject().Find("petPicture")))
        << "the bonus stands clear of the pet's picture";
    const int before = window->userEnergyAmount;

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui feed0\nwait 0.6\ntap-ui feed0\nwait 1\n"));
    EXPECT_EQ(window->userEnergyAmount, before + 7);
    EXPECT_EQ(window->playerEnergy->GetText(), std::to_string(before + 7));
}

} // namespace
