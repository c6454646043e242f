// The tutorial after the second estate's first pass reward: due only once the
// pass has a rewarded threshold, and it waits for the estate postman.

#include "game/Tutors/TutorMapFixture.h"

#include "Tutors/Estate2/AfterEstate2Tutor.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks when the tutorial after the second estate's pass becomes due and what it leaves behind
// when it cannot run. The fixture gives the user empty settings and loads a farm without the
// estate postman. One test varies the user's estate data and asks NeedTutor, while the other
// starts the tutorial through the controller and lets frames pass.
class AfterEstate2TutorTest : public test::TutorMapFixture<> {
protected:
    AfterEstate2TutorTest()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }
};

TEST_F(AfterEstate2TutorTest, IsDueOnlyOnceThePassHasARewardedThreshold)
{
    enum class Estate { None, NoPass, NothingRewarded, Rewarded };
    const struct {
        Estate estate;
        bool need;
    } cases[] = {{Estate::None, false}, {Estate::NoPass, false}, {Estate::NothingRewarded, false}, {Estate::Rewarded, true}};
    for (const auto& c : cases) {
        // The data is dropped on each pass so that a case cannot inherit the pass or the reward of
        // the one before it.
        Game::User->UserEstate2Data.reset();
        if (c.estate != Estate::None) {
            Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
            if (c.estate == Estate::NoPass) {
                // New estate data already comes with a battle pass, so the case without one has to
                // remove it.
                Game::User->UserEstate2Data->UserEstate2Battlepass.reset();
            } else {
                auto& pass = *Game::User->UserEstate2Data->UserEstate2Battlepass;
                pass.GetOrAdd(2);
                // The two remaining cases build the same pass and differ in this flag alone.
                pass.Threshold(1)->Rewarded = c.estate == Estate::Rewarded;
            }
        }
        EXPECT_EQ(AfterEstate2Tutor::NeedTutor(), c.need) << static_cast<int>(c.estate);
    }
    // The last case left a rewarded threshold behind, so the stored 1 is what turns the answer to
    // false.
    Game::User->Settings->Set(AfterEstate2Tutor::TUTOR_KEY, 1, false);
    EXPECT_FALSE(AfterEstate2Tutor::NeedTutor()) << "already shown";
}

TEST_F(AfterEstate2TutorTest, WithoutTheEstatePostmanTheTutorialEndsUnsaved)
{
    ASSERT_FALSE(Home().MapObjectEstatePostman);
    auto tutor = std::make_shared<AfterEstate2Tutor>();
    Tutor->AddTutorAndStart(tutor);
    Frames(40);
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_EQ(Game::User->Settings->GetInt(AfterEstate2Tutor::TUTOR_KEY), 0);
}

} // namespace
