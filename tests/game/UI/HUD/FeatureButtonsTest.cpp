#include "game/GameLoopFixture.h"
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/HUD/BasicAlarmButton.h"
#include "UI/HUD/ButtonBuffs.h"
#include "UI/HUD/InviteFriendsButton.h"
#include "UI/HUD/SettingsButton.h"
#include "UI/HUD/TrainAlarmButton.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/UserOffers.h"

#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

class FeatureButtonsTest : public OffersFixture {
protected:
    template <class T>
    T& MakeButton(const char* name)
    {
        engine::GameObject& node = engine::GameObject::Create(name, ContentNode);
        engine::RectTransform::Ensure(node);
        return node.AddComponent<T>();
    }

    static void ApplyOffers(const std::string& section)
    {
        auto json = nlohmann::ordered_json::parse(section);
        Game::User->Offers->Update(&json, false);
    }

    static std::string InviteRecord(const char* more)
    {
        return R"({"50": {"id": 50, "type": "frnd", "tm": )" + std::to_string(CLOCK_START + 1000) + more + "}}";
    }
};

TEST_F(FeatureButtonsTest, TheGearSpinsOnceAtATimeAndRestsAtZeroWhenStopped)
{
    auto& button = MakeButton<SettingsButton>("btnSettings");
    engine::GameObject& gear = engine::GameObject::Create("gear", &button.GetGameObject());
    button.gear = &gear.AddComponent<engine::Image>();

    button.StartGearAnimation();
    Seconds(0.75f);
    EXPECT_NEAR(gear.GetTransform().LocalRotation(), 90.0f, 3.0f) << "a linear half turn in 1.5 s";
    button.StartGearAnimation();
    Seconds(0.5f);
    EXPECT_NEAR(gear.GetTransform().LocalRotation(), 150.0f, 3.0f) << "a second start does not restart the spin";
    Seconds(0.5f);
    EXPECT_LT(gear.GetTransform().LocalRotation(), 60.0f) << "the turn snaps back and loops";
    EXPECT_TRUE(button.IsSpinning());

    button.StopGearAnimation();
    EXPECT_FLOAT_EQ(gear.GetTransform().LocalRotation(), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(gear.GetTransform().LocalRotation(), 0.0f);
    EXPECT_FALSE(button.IsSpinning());
}

TEST_F(FeatureButtonsTest, AlarmButtonsShowTheirMarkExactlyWhenAsked)
{
    auto& train = MakeButton<TrainAlarmButton>("btnTrain");
    train.alarm = &engine::GameObject::Create("alarm", &train.GetGameObject());
    for (bool needAlarm : {true, false, true}) {
        train.UpdateAlarm(needAlarm);
        EXPECT_EQ(train.alarm->ActiveSelf(), needAlarm);
    }
    MakeButton<BasicAlarmButton>("btnPlain").UpdateAlarm(true);
}

TEST_F(FeatureButtonsTest, TheBuffsShinePlaysWhileABuffRuns)
{
    auto& button = MakeButton<ButtonBuffs>("btnBuffs");
    engine::GameObject& shine = engine::GameObject::Create("shine", &button.GetGameObject());
    button.shineAnimation = &shine.AddComponent<engine::SkeletonGraphic>();
    button.UpdateButtonShine();
    EXPECT_FALSE(shine.ActiveSelf()) << "a player without a buffs list";

    Game::User->Buffs = std::make_shared<UserBuffs>();
    button.UpdateButtonShine();
    EXPECT_FALSE(shine.ActiveSelf());
    Game::User->Buffs->Active.push_back(UserBuff::Of(nullptr, CLOCK_START + 100));
    button.UpdateButtonShine();
    EXPECT_TRUE(shine.ActiveSelf());
    Game::User->Buffs.reset();
}

TEST_F(FeatureButtonsTest, InviteFriendsShowsWithItsOfferUnlessLockedAndMarksRewards)
{
    EventController::Create();
    auto& button = MakeButton<InviteFriendsButton>("btnInviteFriends");
    button.alarm = &engine::GameObject::Create("alarm", &button.GetGameObject());
    button.Init();
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "no offer";
    button.LockActive(false);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "unlocking shows it only with the offer";

    ApplyOffers(InviteRecord(R"(, "rits": [{"id": 1, "cnt": 5}], "need": 3, "prg": 1)"));
    button.CheckActive();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.alarm->ActiveSelf()) << "one of three invitations";

    button.LockActive(true);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "locked hides it while the offer exists";
    button.LockActive(false);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());

    ApplyOffers(InviteRecord(R"(, "prg": 3)"));
    EXPECT_TRUE(button.alarm->ActiveSelf()) << "the offer's update reaches the button: the invitations reached the need";
    ApplyOffers(InviteRecord(R"(, "prg": 0, "new_friends": ["42"])"));
    EXPECT_TRUE(button.alarm->ActiveSelf()) << "a newly joined friend brings a reward";

    LogRecord log;
    button.onClick().OnNext(engine::Unit{});
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
        [](const std::string& text) { return text.find("OfferInviteFriendsWindow") != std::string::npos; }))
        << "the tap asks for the offer's window, which does not exist here";
}

} // namespace
} // namespace test
