// Race tasks: the states of a taken task, the animal's bonus points, the
// names, icons and colours of board tasks (the hidden one's question drawn
// even without its animation), and flower tasks.

#include "game/User/GlobalRacing/RacingFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingTaskType.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Covers two kinds of race task on a clock at 1700000000. Taken tasks are built alone from one
// record by Taken, while board tasks arrive through StartRace's extra JSON and are looked up on
// the player's participant with Mine(). Later ApplyRaces and ApplyTasks calls change that same
// race, and moving the clock forward changes the answers without any new record.
class RacingTaskTest : public test::RacingFixture {
protected:
    // A function that returns a value cannot use ASSERT, so bad text is reported as a failure and
    // an empty record is returned, which keeps the caller from reading an empty optional.
    static ServerRaceTask Record(const std::string& text)
    {
        auto record = engine::json::FromText<ServerRaceTask>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(ServerRaceTask{});
    }

    static ActiveRacingTask Taken(const std::string& text)
    {
        // The last argument is the animal's extra percentage, 0 here because these tests look at
        // states and not at points.
        ActiveRacingTask task(1, {}, "u42", 0);
        const ServerRaceTask record = Record(text);
        task.Update(&record);
        return task;
    }
};

TEST_F(RacingTaskTest, ATakenTasksStateFollowsItsFlagsAndTheClock)
{
    // Passing the time fails a task at 2 of 3 but not at 3 of 3, which can still be completed.
    // "end" wins over "rm" when both are set, "rm" wins over a time that ran out, and a record
    // without "tm" does not expire.
    const struct {
        const char* Record;
        int State;
        bool CanComplete;
    } cases[] = {
        {R"({"tm": 1699999000, "prg": 2, "cnt": 3})", ActiveRacingTask::STATE_FAILED, false},
        {R"({"tm": 1699999000, "prg": 3, "cnt": 3})", ActiveRacingTask::STATE_NORMAL, true},
        {R"({"tm": 1700000600, "prg": 1, "cnt": 3})", ActiveRacingTask::STATE_NORMAL, false},
        {R"({"tm": 1700000600, "rm": 1, "end": 1})", ActiveRacingTask::STATE_COMPLETE, false},
        {R"({"tm": 1699999000, "rm": 1, "prg": 0, "cnt": 3})", ActiveRacingTask::STATE_REMOVED, false},
        {R"({"prg": 0, "cnt": 3})", ActiveRacingTask::STATE_NORMAL, false},
    };
    for (const auto& c : cases) {
        const ActiveRacingTask task = Taken(c.Record);
        EXPECT_EQ(task.State(), c.State) << c.Record;
        EXPECT_EQ(task.CanComplete(), c.CanComplete) << c.Record;
    }
}

TEST_F(RacingTaskTest, ARunningTaskFailsWhenItsTimeRunsOutAndFlagsNeverTurnBack)
{
    ActiveRacingTask task = Taken(R"({"tm": 1700000010, "prg": 1, "cnt": 3})");
    EXPECT_TRUE(task.IsNormal());
    // The clock lands exactly on the task's end, and that moment already counts as failed.
    GameTime::UpdateFromServer(NOW + 10);
    EXPECT_TRUE(task.IsFailed());

    // Both flags come as 0 with a later time, the record most likely to revive the task. The
    // removed state set next must survive it.
    const ServerRaceTask later = Record(R"({"tm": 1700009999, "end": 0, "rm": 0})");
    task.SetState(ActiveRacingTask::STATE_REMOVED);
    task.Update(&later);
    EXPECT_TRUE(task.IsRemoved());
}

TEST_F(RacingTaskTest, BonusPointsRoundHalfToEven)
{
    const struct {
        int Extra;
        int Award;
        // The bonus is Extra per cent of Award: 15% of 10 is 1.5 and gives 2, 35% gives 3.5 and
        // then 4. The row that tells the rule apart is 25%, where 2.5 goes down to 2; rounding
        // halves up would give 3.
        int Bonus;
    } cases[] = {{15, 10, 2}, {25, 10, 2}, {35, 10, 4}, {5, 30, 2}, {0, 50, 0}};
    for (const auto& c : cases) {
        ActiveRacingTask task(1, {}, "u42", c.Extra);
        task.Award = c.Award;
        EXPECT_EQ(task.GetBonus(), c.Bonus) << c.Extra << " x " << c.Award;
    }
}

TEST_F(RacingTaskTest, ABoardTaskOffersThePlayersOwnAnimalBonus)
{
    // The award is 50 in both steps. Changing the last entry of the player's "ra" from 1 to 2
    // lifts the bonus from 2 to 8, so it follows the participant's current animal data and not the
    // board record.
    StartRace(R"(, "data": {"3": {"num": 3, "rwrd": 50}})");
    ApplyRaces(R"({"cmmnt": {"7": {"ra": [["u42", "1", "1"]]}}})");
    EXPECT_EQ(Mine()->GetNewTaskById(3)->GetBonus(), 2);
    ApplyRaces(R"({"cmmnt": {"7": {"ra": [["u42", "1", "2"]]}}})");
    EXPECT_EQ(Mine()->GetNewTaskById(3)->GetBonus(), 8);
}

TEST_F(RacingTaskTest, NamesIconsAndTimesFollowTheTaskType)
{
    // Type 12 has names and an icon of its own, type 7 hides its details even though it carries a
    // time, type 4 is a help task, type 2 takes its item from "it", and type 9 has no name, title
    // or icon of its own.
    StartRace(R"(, "data": {"1": {"num": 1, "type": 12, "time": 600}, "2": {"num": 2, "type": 7, "time": 600},
        "3": {"num": 3, "type": 4}, "4": {"num": 4, "type": 2, "it": 20}, "5": {"num": 5, "type": 9}})");
    const auto task = [](int id) { return Mine()->GetNewTaskById(id); };
    // Most expected texts are the localization keys themselves. Type 9 shows the fallbacks
    // instead: a general title, a fixed name and no icon path at all, as opposed to an empty one.
    EXPECT_EQ(task(1)->GetNomenclature(), "racing_nomenclature_type_12");
    EXPECT_EQ(task(1)->GetTitle(), "racing_task_desc_title_type_12");
    EXPECT_EQ(task(1)->GetIconPath(), std::string(RacingTask::PATH) + RacingTask::FILE_PREFIX + "12");
    EXPECT_EQ(task(2)->GetNomenclature(), "racing_nomenclature_hidden");
    EXPECT_EQ(task(2)->GetTimeLeftString(), "???");
    EXPECT_EQ(task(2)->GetIconPath(), "map_anim/task_question");
    EXPECT_EQ(task(3)->GetNomenclature(), "racing_nomenclature_help");
    EXPECT_EQ(task(3)->GetTitle(), "racing_task_desc_title_help");
    EXPECT_EQ(task(3)->GetIconPath(), "img/icons/help_tree");
    EXPECT_EQ(task(3)->GetTimeLeftString(), "racing_task_time_left");
    EXPECT_EQ(task(4)->GetTitle(), "racing_task_desc_title_make_product");
    ASSERT_NE(task(4)->Item, nullptr);
    EXPECT_EQ(task(5)->GetTitle(), "racing_task_desc_title");
    EXPECT_EQ(task(5)->GetNomenclature(), "Без названия");
    EXPECT_EQ(task(5)->GetIconPath(), std::nullopt);
}

TEST_F(RacingTaskTest, AHiddenTaskWithoutItsQuestionAnimationShowsAQuestionMarkTile)
{
    // The asset manager outlives the test, so the loader installed here is taken out again on the
    // last line.
    AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    StartRace(R"(, "data": {"2": {"num": 2, "type": 7, "time": 600}})");
    engine::GameObject& slot = engine::GameObject::Create("Icon");
    engine::RectTransform& container = engine::RectTransform::Ensure(slot);
    Mine()->GetNewTaskById(2)->GetIcon(container);
    // The icon does not appear within the call; these frames give the attempt to load the
    // animation time to end and the tile time to replace it.
    Frames(10);

    const auto* image = slot.GetComponent<engine::Image>();
    // Both the image and its sprite may be missing, so each is tested before the path is read.
    const auto standIn = image != nullptr && image->GetSprite() ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath)
                                                                : std::nullopt;
    // EXPECT is used so that a failure still reaches the clean-up of the slot and the loader
    // below; the next check therefore has to allow for an empty value.
    EXPECT_TRUE(standIn.has_value()) << "the slot stays blank";
    EXPECT_EQ(standIn ? standIn->Label : "", "?");
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1) << "the tile keeps to the slot";
    engine::Object::Destroy(&slot);
    AssetsManager::Instance()->Loader.reset();
}

TEST_F(RacingTaskTest, ACarTaskWithoutItemWaitsForTheTrainLevel)
{
    // Existing settings are kept and just one value is changed, so other static values the fixture
    // may have loaded stay in place.
    if (Game::Static->Settings == nullptr) {
        Game::Static->Settings = std::make_shared<Settings>();
    }
    Game::Static->Settings->LEVEL_NEED_TRAIN = 5;
    // Type 5 without an "it" is held back by the train level, while the type 4 task on the same
    // board, for the same player, is not.
    StartRace(R"(, "data": {"1": {"num": 1, "type": 5}, "2": {"num": 2, "type": 4}})");
    EXPECT_FALSE(Mine()->GetNewTaskById(1)->IsAvailableByLevel());
    EXPECT_TRUE(Mine()->GetNewTaskById(2)->IsAvailableByLevel());
}

TEST_F(RacingTaskTest, AFlowerTaskCountsOnlyFromItsTimeAndIsTrackedByItsUniqueId)
{
    // Task f1 opens 100 s from now; f2 opened 1000 s ago and its relay ends in 300 s. Passing true
    // to IsFlowerTask asks for an open task, false ignores the time. Both weigh 2, so their
    // different colours come from being open or not.
    StartRace(R"(, "au": ["u42", "u2"], "data": {
        "1": {"num": 1, "relay": 1, "tm": 1700000100, "weight": 2, "id": "f1"},
        "2": {"num": 2, "relay": 1, "tm": 1699999000, "relay_tm": 1700000300, "weight": 2, "id": "f2"}})");
    const auto early = Mine()->GetNewTaskById(1);
    const auto open = Mine()->GetNewTaskById(2);
    EXPECT_FALSE(early->IsFlowerTask(true));
    EXPECT_TRUE(early->IsFlowerTask(false));
    EXPECT_EQ(early->GetColorByWeight().g, 1.0f);
    EXPECT_EQ(early->GetColorByWeight().r, 0.0f);
    EXPECT_EQ(open->GetColorByWeight().r, 1.0f);
    EXPECT_EQ(open->GetColorByWeight().b, 1.0f);
    EXPECT_EQ(open->GetTimeLeftForEndFlowerTask(), 300);
    EXPECT_FALSE(open->IsFlowerTaskTimeEnd());

    // Both taken records have num 1, although f2 is number 2 on the board, so the match can come
    // only from "id". u2 holds f2, and the player's own f1 was removed, which counts as failed and
    // not as completed.
    ApplyTasks(R"({"data": {"u2": [{"num": 1, "tm": 1700000600, "cnt": 3, "id": "f2"}],
        "u42": [{"num": 1, "tm": 1700000600, "cnt": 3, "rm": 1, "id": "f1"}]}})");
    ASSERT_NE(open->TryGetActiveRacingParticipant(), nullptr);
    EXPECT_EQ(open->TryGetActiveRacingParticipant()->Uid, "u2");
    EXPECT_FALSE(open->IsFlowerTaskWasPlayed());
    EXPECT_TRUE(Mine()->IsFlowerTaskFailed("f1"));
    EXPECT_FALSE(Mine()->IsFlowerTaskCompleted("f1"));
    // At exactly the relay's end the task's time is already over.
    GameTime::UpdateFromServer(NOW + 300);
    EXPECT_TRUE(open->IsFlowerTaskTimeEnd());
}

} // namespace
