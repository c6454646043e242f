// The second estate's pass badge: checked once a second while its owner is
// enabled, on exactly while a reward waits, and idle while disabled.

#include "game/UI/HUD/HudFixture.h"

#include "UI/HUD/EstateHelicopterAlarm.h"
#include "UI/HUD/EstatePassAlarm.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EstatePassAlarmTest : public test::HudFixture {
protected:
    static constexpr int THRESHOLD = 5;

    EstatePassAlarmTest()
    {
        // The badge reads the pass through this data. It is set on the shared `Game::User`, so the
        // destructor takes it out again.
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        auto& node = engine::GameObject::Create("btnEstatePass");
        // Switched off before the component is added, so that the second starts to count at the
        // test's own Enable(true) and `Alarm` is wired by then.
        node.SetActive(false);
        Alarm = &node.AddComponent<EstatePassAlarm>();
        Alarm->Alarm = &engine::GameObject::Create("alarm", &node);
        Alarm->Alarm->SetActive(false);
    }
    ~EstatePassAlarmTest() override { Game::User->UserEstate2Data.reset(); }

    // A pass of one threshold of 5 estate coins, reached or not.
    static EstateBattlePassThreshold& PassOfOneThreshold(int coins)
    {
        // Battlepass() gives null without second-estate data, so this helper may only be called
        // while the data is there.
        UserEstate2Battlepass& pass = *EstatePassAlarm::Battlepass();
        pass.ThresholdItem = ItemOf(ESTATE_MONEY);
        EstateBattlePassThreshold& threshold = pass.GetOrAdd(0);
        threshold.Count = THRESHOLD;
        // The reward waits when the player's coins reach the threshold's count: 5 of 5 is enough,
        // 4 of 5 is not. The returned reference lets a test mark the reward as taken.
        SetCount(ESTATE_MONEY, coins);
        return threshold;
    }

    void Enable(bool enabled) { Alarm->GetGameObject().SetActive(enabled); }
    bool On() const { return Alarm->Alarm->ActiveSelf(); }

    EstatePassAlarm* Alarm = nullptr;
};

TEST_F(EstatePassAlarmTest, StaysOffWithoutSecondEstateData)
{
    Game::User->UserEstate2Data.reset();
    Enable(true);
    // Long enough for one check to fall due, which must cope with the null pass.
    Seconds(1.1f);
    EXPECT_FALSE(On());
    EXPECT_EQ(EstatePassAlarm::Battlepass(), nullptr);
}

TEST_F(EstatePassAlarmTest, AWaitingRewardTurnsTheBadgeOnAfterASecondAndTakingItTurnsItOff)
{
    EstateBattlePassThreshold& threshold = PassOfOneThreshold(THRESHOLD);
    Enable(true);
    // The checks at 0.9 s and 1.1 s stand on either side of the first look at the pass; the later
    // one at 2.1 s follows the second.
    Seconds(0.9f);
    EXPECT_FALSE(On()) << "the first check comes a second after enabling";
    Seconds(0.2f);
    EXPECT_TRUE(On());

    // The coins still reach the threshold, so this flag alone must turn the badge off.
    threshold.Rewarded = true;
    Seconds(1.0f);
    EXPECT_FALSE(On());
}

TEST_F(EstatePassAlarmTest, AThresholdNotReachedKeepsTheBadgeOff)
{
    PassOfOneThreshold(THRESHOLD - 1);
    Enable(true);
    // Two checks pass with 4 of 5 coins. The fifth coin is then found by the third check, with no
    // enabling in between.
    Seconds(2.1f);
    EXPECT_FALSE(On());
    SetCount(ESTATE_MONEY, THRESHOLD);
    Seconds(1.0f);
    EXPECT_TRUE(On()) << "the reached threshold is found on the next check";
}

TEST_F(EstatePassAlarmTest, ADisabledBadgeStopsCheckingAndEnablingAgainRestartsTheSecond)
{
    PassOfOneThreshold(THRESHOLD - 1);
    Enable(true);
    // Half a second is used up before disabling. If it were kept, the check after enabling again
    // would come 0.5 s later and the badge would already be on at 0.9 s.
    Seconds(0.5f);
    Enable(false);
    SetCount(ESTATE_MONEY, THRESHOLD);
    Seconds(2.0f);
    EXPECT_FALSE(On()) << "no check while disabled";

    Enable(true);
    Seconds(0.9f);
    EXPECT_FALSE(On()) << "enabling again waits a whole second";
    Seconds(0.2f);
    EXPECT_TRUE(On());
}

// The HUD's own second-estate buttons carry the badges: the pass button lights
// up while a prize waits, the helicopter button has its contract badge.
TEST_F(EstatePassAlarmTest, TheSecondEstatesHudButtonsCarryTheirBadges)
{
    // Here the badges come from the HUD's own template and not from the fixture's hand-made node,
    // so the test also covers their wiring. The pointers are asserted because each next line reads
    // through them.
    Hud->HudInit();
    Frame();
    engine::GameObject* passButton = Hud->Content->btnEstatePass.Get();
    ASSERT_NE(passButton, nullptr);
    auto* passAlarm = passButton->GetComponent<EstatePassAlarm>();
    ASSERT_NE(passAlarm, nullptr);
    ASSERT_TRUE(passAlarm->Alarm);
    EXPECT_FALSE(passAlarm->Alarm->ActiveSelf());
    PassOfOneThreshold(THRESHOLD);
    // The badge checks only while its button is active, so the button is switched on by hand and
    // given its second.
    passButton->SetActive(true);
    Seconds(1.1f);
    EXPECT_TRUE(passAlarm->Alarm->ActiveSelf());

    engine::GameObject* helicopterButton = Hud->Content->btnEstateHelicopter2.Get();
    ASSERT_NE(helicopterButton, nullptr);
    auto* helicopterAlarm = helicopterButton->GetComponent<EstateHelicopterAlarm>();
    ASSERT_NE(helicopterAlarm, nullptr);
    ASSERT_TRUE(helicopterAlarm->Alarm);
    EXPECT_FALSE(helicopterAlarm->Alarm->ActiveSelf()) << "no pad on this map";
}

} // namespace
