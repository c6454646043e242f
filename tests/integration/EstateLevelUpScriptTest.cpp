// The first estate's level-up against the development server: the player
// buys the hall's next level (its 30 points of the estate's experience come
// with the purchase), finishes its build for crystals, and the hall's quest
// pays the last 10 points the level needs. The bar flies its coins into the
// present, carries the server's remainder over to the next level's need and
// the reward window's Take claims the level's reward.

#include "integration/EstateGateFixture.h"

#include "integration/FarmScriptRun.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapEstate.h"
#include "Static/Areas/Areas.h"
#include "UI/HUD/EstateLevelSlider.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EstateLevelUpScriptTest : public EstateGateFixture {
protected:
    static constexpr int ESTATE_EXP = 1700;
    static constexpr int COINS = 1;
    // 15 held, 30 from the hall's level and 10 from its quest, less the first level's 50.
    static constexpr int CARRIED_OVER = 5;

    EstateLevelUpScriptTest() : EstateGateFixture("estate-level-up", "account-estate-level-up") {}

    static EstateLevelSlider* Bar()
    {
        const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
        engine::GameObject* node = content != nullptr ? content->EstateLevelSlider.Get() : nullptr;
        return node != nullptr ? node->GetComponent<EstateLevelSlider>() : nullptr;
    }
    static std::string BarText()
    {
        const EstateLevelSlider* bar = Bar();
        return bar != nullptr && bar->ExpSliderText ? bar->ExpSliderText->GetText() : std::string();
    }
    static bool Locked() { return Game::Locker != nullptr && Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY); }
};

TEST_F(EstateLevelUpScriptTest, TheQuestsLastPointsLevelTheEstateUpAndItsRewardIsTaken)
{
    engine::EngineHost& host = EnterThroughTheGate([] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; });
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(Play(host, _view,
        "tap-ui QuestsIcon/button\nwait 2\ntap-ui EstateQuestsScreenItem/Panel/Button\nwait 2\n"
        "tap-ui EstateSkinSelector/Content/ApplyButton\nwait-ui EstateTimerBubble/button\nwait 1\n"
        "tap-ui EstateTimerBubble/button\nwait 1.5\ntap-ui Panel/button\nwait 0.3\ntap-ui Panel/button\n"));
    ASSERT_TRUE(RunUntil(Locked)) << "the quest's points start the level-up, which holds the input";
    const std::filesystem::path flight = std::filesystem::temp_directory_path() / "estate-level-up-coins.png";
    ASSERT_TRUE(Play(host, _view, "wait 1\nscreenshot " + flight.string() + "\n"));
    ASSERT_TRUE(RunUntil([] { return Open<YouGotItemsWindow>() != nullptr; })) << "the level's reward window opens";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(BarText(), std::to_string(CARRIED_OVER) + "/80") << "the remainder against the second level's need";
    EXPECT_EQ(Game::User->Items->Get(ESTATE_EXP, Areas::FARM), CARRIED_OVER);
    EXPECT_TRUE(Sent("estate_levelup_reward").empty()) << "the reward waits for its Take";

    const std::filesystem::path reward = std::filesystem::temp_directory_path() / "estate-level-up-reward.png";
    ASSERT_TRUE(Play(host, _view, "wait 1\nscreenshot " + reward.string() + "\ntap-ui getRwdBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("estate_levelup_reward").empty(); }));
    EXPECT_EQ(Sent("estate_levelup_reward").size(), 1u);
    ASSERT_TRUE(Play(host, _view, "wait 3\n"));
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(Game::User->Items->Get(COINS, Areas::FARM), saved["items"].value("1", 0))
        << "the client counts the reward's coins once, as the server does";
    EXPECT_EQ(saved["items"].value(std::to_string(ESTATE_EXP), 0), CARRIED_OVER);
    EXPECT_TRUE(render_test::Image(flight).Loaded());
    EXPECT_TRUE(render_test::Image(reward).Loaded());
}

} // namespace
