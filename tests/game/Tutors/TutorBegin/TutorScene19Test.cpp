// Scene 19's closing phase in a started game: once the furnace is placed the
// thought about building times shows for 3 s, and only then does the main
// tutorial end, once, however often the scene reports its completion.

#include "game/GameStartFixture.h"

#include "Static/Settings.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene19.h"
#include "Tutors/TutorController.h"

#include <gtest/gtest.h>

namespace {

class TutorScene19Test : public GameStartFixture {
protected:
    TutorScene19Test()
    {
        BuildMainScene();
        UseSettings(Settings{});
        StartGame();
        Tutor = Game::Tutor();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME)); }

    TutorController* Tutor = nullptr;
};

TEST_F(TutorScene19Test, TheMainTutorialEndsOnceThreeSecondsAfterTheFurnaceIsPlaced)
{
    int ends = 0;
    auto subscription = Tutor->OnMainTutorEnd.Subscribe([&ends] { ++ends; });
    Tutor->MainTutorStep = TutorBegin::TUTOR_BUILD_FURNACE;
    Tutor->StartMainTutor();
    Frames(3);
    ASSERT_NE(Tutor->MainTutor(), nullptr);
    auto* scene = dynamic_cast<TutorScene19*>(Tutor->MainTutor()->CurrentScene());
    ASSERT_NE(scene, nullptr);

    TutorBegin* driver = Tutor->MainTutor();
    scene->CompleteTutorial();
    scene->CompleteTutorial();
    Seconds(2.8f);
    EXPECT_TRUE(Tutor->IsMainTutor()) << "the thought about building times shows for 3 s";
    EXPECT_EQ(ends, 0);
    Seconds(0.4f);
    EXPECT_FALSE(Tutor->IsMainTutor());
    EXPECT_EQ(ends, 1);
    Seconds(4.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(driver->PlayingStep(), TutorBegin::TUTOR_END) << "the second completion advanced nothing";
    subscription.Dispose();
}

} // namespace
