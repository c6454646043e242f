// The mini-game premium pass window from its template: at most four
// advantages, the pass's purchase that leaves it open, and exactly one of the
// caller's callbacks when it closes.

#include "game/Core/Controllers/SubmarineEventFixture.h"
#include "game/Localization/FakeLocalizationServices.h"

#include "Static/Bank/UserBank.h"
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Both callbacks given to the window write their name into Ran, so a test can check which one ran
// and how many times. A test that needs advantages sets PremiumDetails before Open, so that the
// list is in place when Init runs.
class MiniGamePassMainPremiumWindowTest : public test::SubmarineEventFixture {
protected:
    MiniGamePassMainPremiumWindowTest()
    {
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::User->Bank = std::make_shared<UserBank>();
        Room(R"("next_map": 2)");
    }

    MiniGamePassMainPremiumWindow* Open()
    {
        MiniGamePassMainPremiumWindow* window = Windows->ScreenChange<MiniGamePassMainPremiumWindow>(false,
            [this](MiniGamePassMainPremiumWindow& opened) {
                opened.Init(SubmarineEventController::Current(), [this] { Ran.push_back("buy"); },
                    [this] { Ran.push_back("close"); });
            },
            false);
        Frames(3);
        return window;
    }

    WindowsController* Windows = nullptr;
    // Names in the order the callbacks ran; it grows across windows until a test clears it.
    std::vector<std::string> Ran;
};

TEST_F(MiniGamePassMainPremiumWindowTest, SixAdvantagesListFourWithTheirTexts)
{
    // Two more than the window lists, so the cut to four shows.
    SubmarineEventController::Current()->CurrentUser()->PremiumDetails = {1, 2, 3, 4, 5, 6};
    MiniGamePassMainPremiumWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ItemViews().size(), 4u);
    // The fourth view has the text key ending in 4: the first four details are kept in their
    // order, and the detail's number picks the key. The key itself appears because this test loads
    // no texts.
    EXPECT_EQ(window->ItemViews()[3]->Find("count")->GetComponent<engine::Text>()->GetText(), "submarine_premium_item_desc_4");
    EXPECT_EQ(window->titleText->GetText(), "submarine_premium_items_title");
}

// Listed side by side without their art, the advantages' pictures must not all
// read "Premium": each names what it brings, an advantage without a name of
// its own falling back to the word.
TEST_F(MiniGamePassMainPremiumWindowTest, EachAdvantagesPictureNamesWhatItBrings)
{
    // The localization below is built on this local object, so the test drops the global again
    // before the scope ends.
    FakeLocalizationServices services;
    Game::Localization = std::make_shared<GameLocalization>(services);
    // Details 1 and 3 have a name here and 9 has none, so 9 must take the shared word: {1, 3, 9}
    // becomes Chests, Fuel, Premium.
    const GameLocalization::Texts texts{{"submarine_premium_item_icon_1", "Chests"},
        {"submarine_premium_item_icon_3", "Fuel"}, {"stand_in_premium", "Premium"}};
    Game::Localization->Load(&texts);
    SubmarineEventController::Current()->CurrentUser()->PremiumDetails = {1, 3, 9};
    MiniGamePassMainPremiumWindow* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> labels;
    for (const auto& view : window->ItemViews()) {
        const engine::Image* icon = view->Find("icon")->GetComponent<engine::Image>();
        const std::optional<engine::SpriteStandIn> tile = engine::SpriteStandIn::FromPath(icon->GetSprite()->PicturePath);
        labels.push_back(tile ? tile->Label : "no stand-in");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Chests", "Fuel", "Premium"}));
    Game::Localization.reset();
}

TEST_F(MiniGamePassMainPremiumWindowTest, ExactlyOneCallbackRunsOnceByHowTheWindowEnds)
{
    struct Case {
        const char* what;
        bool bought;
        const char* ran;
    };
    // Both cases start a purchase through OnBuy and differ only in whether the bought event
    // follows. A purchase that was started but not finished therefore counts as a plain close.
    for (const Case& c : {Case{"closed by the player", false, "close"}, Case{"the pass bought", true, "buy"}}) {
        Ran.clear();
        MiniGamePassMainPremiumWindow* window = Open();
        ASSERT_NE(window, nullptr) << c.what;
        window->OnBuy();
        EXPECT_FALSE(window->WasClose()) << "a purchase started leaves the window open";
        EXPECT_TRUE(Ran.empty()) << c.what;
        if (c.bought) {
            // The event is global and not tied to one window. Ran is compared only after Close, so
            // the test does not fix whether the callback runs at the event or at the closing.
            GlobalMiniGames::TriggerEventOnPassPremiumBought(nullptr);
        }
        // The second call must add nothing; a repeated callback would make Ran hold two names.
        window->Close();
        window->Close();
        EXPECT_EQ(Ran, std::vector<std::string>{c.ran}) << c.what;
        Frames(40);
    }
    // Ran still holds the one name from the last case. A closed window that was still listening
    // could add a second here, and the size would no longer be 1.
    GlobalMiniGames::TriggerEventOnPassPremiumBought(nullptr);
    EXPECT_EQ(Ran.size(), 1u) << "a closed window hears no more purchases";
}

} // namespace
