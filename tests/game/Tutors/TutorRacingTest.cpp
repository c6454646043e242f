// The racing tutorial: its hold under the blinking racing button, the first
// tap opening the racing window with its tutorial, and every later tap
// without it, also after the tutorial has gone.

#include "game/Tutors/TutorFarmFixture.h"

#include "Tutors/TutorRacing.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "User/Communities/UserCommunity.h"
#include "User/Communities/UserCommunities.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the player in a community. A new object is made on every call, so callers can rely on
// getting one but not on getting the same one twice.
class MemberOfCommunity : public UserCommunities {
public:
    std::shared_ptr<UserCommunity> Community() const override { return std::make_shared<UserCommunity>(); }
};

// Builds by hand the part of the HUD that the tutorial needs, a content with its racing button,
// and loads a farm with one bench. The tests then tap through Button and read the window that
// opens.
class TutorRacingTest : public test::TutorFarmFixture {
protected:
    TutorRacingTest()
    {
        UseCatalogue(R"({"decor": {"100": {"id": 100, "#id": "bench", "lvls": {"1": {}}}}})");
        Game::User->Communities = std::make_shared<MemberOfCommunity>();
        auto& content = engine::GameObject::Create("Content", &Hud->GetGameObject()).AddComponent<HudContent>();
        content.btnRacing = &engine::GameObject::Create("btnRacing", &content.GetGameObject());
        Button = &content.btnRacing->AddComponent<BasicButton>();
        Hud->Content = &content;
        LoadFarm(R"({"map":[[1,100,20,66,0]]})");
    }
    // Runs before the base fixture is torn down, while Hud still exists, and clears the pointer to
    // the content made in the constructor.
    ~TutorRacingTest() override { Hud->Content = {}; }

    RacingWindow* Tap()
    {
        // Raises the click on the button itself, so the tap gets through even while the player's
        // touch is held by the tutorial.
        Button->onClick().OnNext(engine::Unit{});
        Frames(2);
        // Null when the tap opened no racing window, so callers check the result before they read
        // NeedTutor.
        return Windows->GetOpenWindow<RacingWindow>();
    }

    BasicButton* Button = nullptr;
};

TEST_F(TutorRacingTest, TheFirstTapOpensTheRaceWithItsTutorialAndLaterTapsWithout)
{
    // Gives the racing window's path a builder before the first tap asks for that window.
    engine::Resources::Register("Windows/RacingWindow", windowstest::WindowBuilder);
    bool ownClick = false;
    // Stands for a handler the button had before the tutorial. It is subscribed first, so its
    // silence on the first tap shows that the tutorial replaces earlier handlers and does not just
    // add its own.
    Button->onClick().Subscribe([&ownClick](engine::Unit) { ownClick = true; });
    Tutor().AddTutorAndStart(std::make_shared<TutorRacing>());
    Frames(3);
    ASSERT_TRUE(Tutor().TutorsHasType<TutorRacing>());
    EXPECT_TRUE(Thinking());
    EXPECT_FALSE(Player().IsTouchAvailable());

    RacingWindow* first = Tap();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->NeedTutor);
    EXPECT_FALSE(ownClick) << "the tutorial took the button over";
    EXPECT_FALSE(Tutor().TutorsHasType<TutorRacing>());
    EXPECT_EQ(Settings().GetInt("tutor_racing"), 1);
    EXPECT_FALSE(Thinking());
    EXPECT_TRUE(Player().IsTouchAvailable());

    // The tutorial is gone by now, yet the button must still open the race. Two taps show that the
    // missing tutorial is a lasting state and not a matter of the second tap alone.
    for (int tap = 0; tap < 2; ++tap) {
        // Closes the earlier window first; otherwise Tap could find that one still open and return
        // it as its result.
        Windows->CloseAllScreens();
        Frames(30);
        RacingWindow* later = Tap();
        ASSERT_NE(later, nullptr);
        EXPECT_FALSE(later->NeedTutor) << "tap " << tap;
    }
}

TEST_F(TutorRacingTest, WithoutACommunityOrOnceShownThereIsNoTutorial)
{
    // One condition fails at a time: here the player has a community but the key says shown; below
    // the key is 0 again and the community is gone.
    Settings().Set("tutor_racing", 1, false);
    Tutor().AddTutorAndStart(std::make_shared<TutorRacing>());
    EXPECT_FALSE(Tutor().HasAnyActiveTutor());

    Settings().Set("tutor_racing", 0, false);
    // The plain class takes the place of MemberOfCommunity, so the player no longer has the
    // community the fixture supplied.
    Game::User->Communities = std::make_shared<UserCommunities>();
    Tutor().AddTutorAndStart(std::make_shared<TutorRacing>());
    EXPECT_FALSE(Tutor().HasAnyActiveTutor());
    EXPECT_FALSE(Thinking());
}

} // namespace
