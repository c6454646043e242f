// The donkey-shirt tutorial beside the upgraded animal upgrader, with a
// clothing hint due. While the upgrader's own second tutorial is due, that
// tutorial's start asks for the start check, the upgrader rests from taps for
// a second and the training base window ends the upgrader's tutorial. The
// player's character hidden by the tutorial comes back however it ends.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/DonkeyShirtTutor.h"
#include "Tutors/TutorAnimalUpgrader.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Plays the donkey-shirt tutorial on a farm that holds one animal upgrader at its last level, with
// a player of level 10. The checks object is replaced by one whose answer the tests can switch,
// and the tutorial is started through the controller. The tests then step frames until a state
// appears, such as the upgrader refusing taps, a window opening or the dialogue line showing.
// Completion is read from the stored flag, and the player's character must be visible again after
// both a full and a broken-off run.
constexpr int UPGRADER_ID = 12;
constexpr int SHIRT_PLAYER_LEVEL = 10;

// The racing animals are not modelled: this stand-in says a clothing hint is due.
class ClothingHintDue : public GameChecks {
public:
    bool IsNeedAnimalUpgraderBonusTutor() const override { return Due; }
    bool Due = true;
};

class DonkeyShirtTutorTest : public FeatureTutorFixture {
protected:
    DonkeyShirtTutorTest()
    {
        RegisterPlainWindows({"TrainingBaseWindow"});
        // The fixture keeps its own pointer of the derived type, so a test can switch Due while
        // the game sees the same object through Game::Checks.
        Game::Checks = _checks;
        ShowFarm("[[12,182,50,60,0]]");
        // The level is taken from the entity itself, so the upgrader stays fully upgraded if the
        // catalogue gains levels.
        Upgrader().UserMapObject->SetLevel(Upgrader().UserMapObject->Entity->GetLastLevel());
        auto level = std::make_shared<GameLevel>();
        level->Id = SHIRT_PLAYER_LEVEL;
        Game::User->Level = level;
    }

    // Dereferences the lookup, so the farm must already be shown, as the constructor does.
    static MapObject& Upgrader() { return *Home()->GetById(UPGRADER_ID); }
    // Steps frames until `done` holds, at most `frames`; the frames it took, or -1.
    int Until(const std::function<bool()>& done, int frames = 400)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) {
                return frame;
            }
            Frame();
        }
        return -1;
    }
    DialogueWindow* Line() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    std::size_t StartChecks() const { return Log.Only({"Tutor.Check"}).size(); }
    std::shared_ptr<DonkeyShirtTutor> StartShirt()
    {
        auto tutor = std::make_shared<DonkeyShirtTutor>();
        Tutor->AddTutorAndStart(tutor);
        return tutor;
    }

    std::shared_ptr<ClothingHintDue> _checks = std::make_shared<ClothingHintDue>();
};

TEST_F(DonkeyShirtTutorTest, IsDueFromTheUpgradersLevelWithAClothingHintDueUntilShown)
{
    // The player's level is 10, so a needed level of 10 is due and 11 is not. Each of the last
    // three rows changes one value of the first.
    const struct {
        int needLevel;
        bool hintDue;
        int shown;
        bool need;
    } cases[] = {{SHIRT_PLAYER_LEVEL, true, 0, true}, {SHIRT_PLAYER_LEVEL + 1, true, 0, false}, {SHIRT_PLAYER_LEVEL, false, 0, false},
        {SHIRT_PLAYER_LEVEL, true, 1, false}};
    for (const auto& c : cases) {
        // A copy is changed and put in place, so the other settings keep their values and the
        // earlier object is not altered.
        auto settings = Game::Static->Settings != nullptr ? std::make_shared<::Settings>(*Game::Static->Settings)
                                                          : std::make_shared<::Settings>();
        settings->LEVEL_NEED_ANIMAL_UPGRADER = c.needLevel;
        Game::Static->Settings = settings;
        _checks->Due = c.hintDue;
        Game::User->Settings->SetInt(DonkeyShirtTutor::TUTOR_KEY, c.shown);
        EXPECT_EQ(DonkeyShirtTutor::NeedTutor(), c.need) << c.needLevel << " " << c.hintDue << " " << c.shown;
    }
}

TEST_F(DonkeyShirtTutorTest, WhileTheUpgradersSecondTutorialIsDueTheWindowEndsItAndTheUpgraderRestsASecond)
{
    Game::User->Settings->SetInt("tutor_animal_upgrader", 1);
    // Setting up the farm may already have asked for start checks, so the test compares with this
    // count and not with zero.
    const std::size_t checks = StartChecks();
    Tutor->AddTutorAndStart(std::make_shared<TutorAnimalUpgrader>());
    Frames(5);
    ASSERT_EQ(Thought(), "tutor_animal_upgrader2_text");
    EXPECT_EQ(StartChecks(), checks + 1) << "the upgrader's second stage asks for the start check";

    auto tutor = StartShirt();
    ASSERT_GE(Until([] { return !Upgrader().IsTouchAvailable(); }), 0);
    // The wait above ends on the first frame without taps, so this one measures the rest alone.
    // One second is 1 / FRAME frames, and 3 frames either way are accepted.
    const int rest = Until([] { return Upgrader().IsTouchAvailable(); });
    EXPECT_NEAR(rest, 1.0f / FRAME, 3) << "the upgrader ignores taps for a second";

    ASSERT_GE(Until([this] { return Windows->GetOpenWindow<TrainingBaseWindow>() != nullptr; }), 0);
    EXPECT_EQ(Flag("tutor2_animal_upgrader"), 1);
    EXPECT_EQ(Tutor->GetTutor<TutorAnimalUpgrader>(), nullptr) << "the window ends the upgrader's second stage";
    ASSERT_GE(Until([this] { return Line() != nullptr; }), 0);
    EXPECT_FALSE(Player()->IsShowed());

    Frames(40);
    Line()->btnContinue->OnClick().OnNext(engine::Unit{});
    Frames(5);
    EXPECT_TRUE(Player()->IsShowed());
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_EQ(Flag(DonkeyShirtTutor::TUTOR_KEY), 1);
}

TEST_F(DonkeyShirtTutorTest, ThePlayersCharacterComesBackWhenTheTutorialEndsMidway)
{
    // Marks the upgrader's second tutorial as finished, which takes the run down the path without
    // a rest.
    Game::User->Settings->SetWasAnimalUpgraderTutor2(true);
    auto tutor = StartShirt();
    ASSERT_GE(Until([this] { return Line() != nullptr; }), 0);
    EXPECT_TRUE(Upgrader().IsTouchAvailable()) << "no rest once the upgrader's own tutorial is over";
    ASSERT_FALSE(Player()->IsShowed());

    // Ends the tutorial while the character is hidden. The flag stays 0, so showing the character
    // again does not depend on completion.
    tutor->Dispose(false);
    Frames(2);
    EXPECT_TRUE(Player()->IsShowed());
    EXPECT_EQ(Flag(DonkeyShirtTutor::TUTOR_KEY), 0);
}

} // namespace
