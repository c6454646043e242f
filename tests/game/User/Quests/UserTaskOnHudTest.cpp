// The HUD tasks of the farm quests: the racing task's pointing hand over the
// HUD's racing button, replaced by a second help and gone at a press
// elsewhere; no help while the button is hidden, yet help while the quest
// screen hides the whole HUD.

#include "game/UI/HUD/MapHudFixture.h"

#include "Network/Queries/ServerObjects/Quests/ServerTask.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HudContent.h"
#include "User/Quests/UserQuest.h"
#include "User/Quests/UserQuests.h"
#include "User/Quests/UserTaskOnHud.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UserTaskOnHudTest : public test::MapHudFixture {
protected:
    UserTaskOnHudTest()
    {
        LoadFarmWithHud();
        ServerTask racing;
        racing.Type = UserQuests::GET_RACING_TASK;
        racing.Need = 1;
        _quest.UpdateTask(1, racing);
        ServerTask friends;
        friends.Type = UserQuests::HELP_FRIEND;
        friends.Need = 1;
        _quest.UpdateTask(2, friends);
    }

    UserTaskBase& Task(int id) { return *_quest[id]; }

    UserTaskOnHud& Racing() { return dynamic_cast<UserTaskOnHud&>(*_quest[1]); }
    static engine::GameObject& RacingButton() { return *Game::HUD->Content->btnRacing.Get(); }

private:
    UserQuest _quest{1};
};

TEST_F(UserTaskOnHudTest, TheRacingHelpPointsAtTheShownButtonUntilAPressElsewhere)
{
    RacingButton().SetActive(false);
    EXPECT_FALSE(Racing().CanGetHelp()) << "a hidden button gets no hand";
    RacingButton().SetActive(true);
    ASSERT_TRUE(Racing().CanGetHelp());

    const int before = TutorHand::CurrentOppenedHands();
    Racing().GetHelp();
    Seconds(0.5f);
    const engine::Handle<TutorHand> first = Racing().tutorHand;
    ASSERT_TRUE(first.IsAlive());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);

    Racing().GetHelp();
    Seconds(0.5f);
    ASSERT_TRUE(Racing().tutorHand.IsAlive());
    EXPECT_FALSE(Racing().tutorHand == first) << "a second help replaces the hand";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);

    PressAt({5, 5});
    Seconds(0.5f);
    EXPECT_FALSE(Racing().tutorHand.IsAlive());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before);
}

TEST_F(UserTaskOnHudTest, AScreenThatHidesTheHudLeavesTheHelpOfItsShownButtons)
{
    struct Case {
        int task;
        engine::Handle<engine::GameObject> HudContent::*button;
    };
    for (const Case c : {Case{1, &HudContent::btnRacing}, Case{2, &HudContent::friendsButton}}) {
        engine::GameObject& button = *(Game::HUD->Content.Get()->*c.button).Get();
        button.SetActive(true);
        // The quest screen, which offers the help, hides the HUD under it.
        Game::HUD->GetGameObject().SetActive(false);
        EXPECT_TRUE(Task(c.task).CanGetHelp()) << "task " << c.task;
        button.SetActive(false);
        EXPECT_FALSE(Task(c.task).CanGetHelp()) << "task " << c.task << ": its button is not shown";
        Game::HUD->GetGameObject().SetActive(true);
        button.SetActive(true);
    }
}

} // namespace
