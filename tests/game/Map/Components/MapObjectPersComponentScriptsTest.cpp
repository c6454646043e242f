// Characters on an island: one script employer drives each, idle scripts are
// never shared by two characters, employers are queued by their comparison,
// cut scenes pause idle scripts, the story figure follows taps only onto open
// cells, and no walk is queued while an interaction drives the figure.

#include "game/Map/Components/HoldStep.h"
#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Map/RolePlayer/Commands/NPCWaitCommand.h"
#include "Map/RolePlayer/Commands/RoleCommandBase.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Entities/Entity.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/Components/UserMapObjectPlayerComponent.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using E = ScriptEmployerBase;

// A test finds a script by looking its id up in the table that the fixture's constructor fills, so
// a new id here also needs a pair there. The type in that pair, not the number, separates the
// groups. Two interaction ids are needed to let one talk wait for another.
constexpr int IDLE = 1;        // auto-run
constexpr int OTHER_IDLE = 2;  // auto-run
constexpr int TALK = 10;       // interaction
constexpr int OTHER_TALK = 11; // interaction
constexpr int WAVE = 12;       // click interaction
// The crush test places its object with the record "[1,950,8,8]", which repeats this number as
// text, so the two must change together.
constexpr int BUSH = 950;

// Stands in for the player's story energy with a counter that a test sets directly. RemoveEnergy
// has no lower bound, so Left goes negative when more is taken than it holds, and opening the
// energy window does nothing.
class FixedStoryEnergy : public UserStoryEnergy {
public:
    int Energy() const override { return Left; }
    void RemoveEnergy(int count) override { Left -= count; }
    void OpenEnergyWindow(bool) override {}

    int Left = 0;
};

class MapObjectPersComponentScriptsTest : public test::IslandSceneFixture {
protected:
    // All of this is in place before a test calls Load, so the scene is built with the scripts,
    // the story entity and the energy already there.
    MapObjectPersComponentScriptsTest()
    {
        NPCScripts scripts;
        // Only the first element spells out std::pair. The bare braces after it take their type
        // from that one, so it can't be shortened like the others.
        for (auto [id, type] : {std::pair{IDLE, NPCScript::SCRIPT_TYPE_AUTO_RUN}, {OTHER_IDLE, NPCScript::SCRIPT_TYPE_AUTO_RUN},
                 {TALK, NPCScript::SCRIPT_TYPE_INTERACTION}, {OTHER_TALK, NPCScript::SCRIPT_TYPE_INTERACTION},
                 {WAVE, NPCScript::SCRIPT_TYPE_CLICK_INTERACTION}}) {
            auto script = std::make_shared<NPCScript>(id, type);
            // Each script gets a single holding step, because the tests decide themselves when a
            // script ends, through EndScript.
            script->AddNode({std::make_shared<test::HoldStep>(), 1});
            scripts.Add(script);
        }
        // The table is moved into the island's static component, where EmployerOf reads it later.
        // The local variable must not be used after this.
        Island().AddMapComponent<UserMapScriptsStatic>().Init(std::move(scripts));
        // The 5 is half of the sum in the crush test: an object that has already taken 1 has 4
        // clicks left.
        DefineStory(BUSH, "jungle")->EnergyCount = 5;
        // Member initializers run before the constructor's body, so Energy already exists although
        // it is declared further down. The user and the fixture share one object, which lets a
        // test change Left after loading.
        Game::User->StoryEnergy = Energy;
    }

    // Needs a loaded map. The reference cast throws std::bad_cast if the current map is not a
    // MapIsland, so tests assert Load before they use this or the helpers built on it.
    MapIsland& Shown() { return dynamic_cast<MapIsland&>(*Game::Map()); }

    // An inhabitant with these idle scripts.
    MapObjectPersComponent& AddCharacter(int id, std::vector<int> idleScripts)
    {
        MapIsland& island = Shown();
        auto& figure = island.CreateIsoObject<MapObject>({1, 1});
        island.AddChild(figure);
        auto model = std::make_shared<UserMapObject>(id, Entity::GetFake(), &Island());
        auto& character = model->AddUserMapComponent<UserMapObjectPlayerComponent>();
        character.IsFakePlayer();
        // The model gets its idle scripts before the figure is bound to it and before the
        // character component is added, so neither step works from a half-filled model.
        character.SetTempScripts(std::move(idleScripts));
        figure.UpdateByUserMapObject(model, true, true);
        return figure.AddMapComponent<MapObjectPersComponent>();
    }

    // Ties the script to this character's own command controller, so the result must be handed to
    // the same character. Nothing plays until TrySetNewEmployer takes it.
    std::shared_ptr<E> EmployerOf(MapObjectPersComponent& character, int scriptId)
    {
        return E::Of(Island().GetUserMapComponent<UserMapScriptsStatic>()->Scripts.Get(scriptId), character.SharedCommandController());
    }

    static std::optional<int> RunningScript(const MapObjectPersComponent& character)
    {
        const E* employer = character.CurrentEmployer();
        // A disposed employer counts as none. LastStatus is not looked at, so a script that is
        // merely paused still counts as running. The optional is spelled out because int and
        // std::nullopt have no common type for the conditional.
        return employer != nullptr && !employer->IsDisposed() ? std::optional<int>(employer->Script->Id) : std::nullopt;
    }

    MapObjectStoryPersComponent& Figure() { return *Shown().PlayerComponent(); }
    // Called anew for the start and for the end of a scene, so the tests rely on a repeated add
    // handing back the component that is already there.
    MapDeferredsComponent& Deferreds() { return Shown().AddMapComponent<MapDeferredsComponent>(); }
    // The cast drops the fraction of a frame, and the two extra frames make sure that the whole
    // span has passed. Waiting twice for half a delay therefore runs slightly over the full delay.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }

    std::shared_ptr<FixedStoryEnergy> Energy = std::make_shared<FixedStoryEnergy>();
};

TEST_F(MapObjectPersComponentScriptsTest, AnIdleScriptRunsOnOneCharacterAtATime)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& first = AddCharacter(500, {IDLE});
    MapObjectPersComponent& second = AddCharacter(501, {IDLE});

    first.RunDefaultScript();
    second.RunDefaultScript();
    EXPECT_EQ(RunningScript(first), IDLE);
    EXPECT_EQ(RunningScript(second), std::nullopt) << "the shared script is taken";

    // Ending the script frees it at once. The second character claims it in the same frame, before
    // the first gets an update in which it could take the script back.
    first.EndScript();
    second.RunDefaultScript();
    EXPECT_EQ(RunningScript(second), IDLE) << "the script is free once its runner has ended it";
    Frames(2);
    EXPECT_EQ(RunningScript(first), std::nullopt) << "a frame later the first finds it taken";
}

TEST_F(MapObjectPersComponentScriptsTest, ACharacterWithoutARunnableIdleScriptStaysIdle)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& plain = AddCharacter(500, {});
    MapObjectPersComponent& switchedOff = AddCharacter(501, {OTHER_IDLE});
    // The two characters stay idle for different reasons: the first has no scripts at all, while
    // this one has a script but may not start it by itself.
    switchedOff.NeedAutoRunScriptsPlay = false;

    plain.RunDefaultScript();
    switchedOff.RunDefaultScript();
    // The scene opens and closes without a frame between, then the full delay passes. That covers
    // the replay after a scene, a second way for an idle script to start.
    Deferreds().startCutSceneByKey("scene");
    Deferreds().endCutSceneByKey("scene");
    Seconds(MapObjectPersComponent::CUT_SCENE_END_DELAY);
    EXPECT_EQ(RunningScript(plain), std::nullopt);
    EXPECT_EQ(RunningScript(switchedOff), std::nullopt) << "not after a cut scene either";
}

TEST_F(MapObjectPersComponentScriptsTest, AnEmployerThatWaitsForTheOldOneStartsWhenItEnds)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& character = AddCharacter(500, {});
    const auto talk = EmployerOf(character, TALK);
    const auto next = EmployerOf(character, OTHER_TALK);

    // Both scripts are interactions, so the second does not displace the first. It is kept with
    // status STOP until its turn comes.
    character.TrySetNewEmployer(talk);
    character.TrySetNewEmployer(next);
    EXPECT_EQ(character.CurrentEmployer(), talk.get());
    EXPECT_EQ(next->LastStatus, E::STOP);

    // The waiting employer takes over inside this call, as no frame runs before the checks.
    character.EndScript();
    EXPECT_EQ(character.CurrentEmployer(), next.get());
    EXPECT_EQ(next->LastStatus, E::PLAY);
}

TEST_F(MapObjectPersComponentScriptsTest, AnInterruptedScriptIsOfferedAgainWhenTheNewOneEnds)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& character = AddCharacter(500, {});
    const auto idle = EmployerOf(character, IDLE);
    const auto talk = EmployerOf(character, TALK);

    // The order matters: the idle script has to be playing when the talk arrives, so that it is
    // interrupted and not just queued.
    character.TrySetNewEmployer(idle);
    character.TrySetNewEmployer(talk);
    EXPECT_EQ(character.CurrentEmployer(), talk.get());
    EXPECT_EQ(idle->LastStatus, E::STOP);
    EXPECT_EQ(talk->LastStatus, E::PLAY);

    character.EndScript();
    EXPECT_EQ(character.CurrentEmployer(), idle.get());
    EXPECT_EQ(idle->LastStatus, E::PLAY);

    // The click script meets the same idle employer as the talk did, with another outcome: the
    // idle promise resolves, so its run is over, whereas under the talk it was only stopped and
    // later played again.
    const auto wave = EmployerOf(character, WAVE);
    character.TrySetNewEmployer(wave);
    EXPECT_EQ(character.CurrentEmployer(), wave.get()) << "a click script replaces an idle one";
    EXPECT_TRUE(idle->Promise.IsResolved());
}

TEST_F(MapObjectPersComponentScriptsTest, ACutScenePausesIdleScriptsOnlyAndTheyPlayAgainAfterIt)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& idler = AddCharacter(500, {IDLE});
    MapObjectPersComponent& talker = AddCharacter(501, {});
    idler.RunDefaultScript();
    const auto talk = EmployerOf(talker, TALK);
    talker.TrySetNewEmployer(talk);
    // A plain pointer that owns nothing. It is compared with the current employer at the end, to
    // show that the paused employer itself resumes and no new one was made for the script.
    E* idle = idler.CurrentEmployer();
    ASSERT_NE(idle, nullptr);

    Deferreds().startCutSceneByKey("scene");
    EXPECT_EQ(idle->LastStatus, E::STOP);
    EXPECT_EQ(talk->LastStatus, E::PLAY);
    // An explicit request must not get round the pause either.
    idler.RunDefaultScript();
    EXPECT_EQ(idle->LastStatus, E::STOP) << "no idle play during the scene";

    Deferreds().endCutSceneByKey("scene");
    // The wait is split in two to pin both sides of the delay: halfway through the idle script is
    // still stopped, and after the second half it plays.
    Seconds(MapObjectPersComponent::CUT_SCENE_END_DELAY / 2);
    EXPECT_EQ(idle->LastStatus, E::STOP);
    Seconds(MapObjectPersComponent::CUT_SCENE_END_DELAY / 2);
    EXPECT_EQ(idle->LastStatus, E::PLAY);
    EXPECT_EQ(idler.CurrentEmployer(), idle);
}

TEST_F(MapObjectPersComponentScriptsTest, TheStoryFigureFollowsTapsOnlyOntoOpenCells)
{
    // Set before Load, since it decides what the loaded map looks like.
    WithoutClouds = true;
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectStoryPersComponent& figure = Figure();
    ASSERT_NE(figure.CommandController(), nullptr);
    const IsoCell open = START + IsoCell{1, 0};
    const IsoCell locked = START + IsoCell{0, 1};
    const IsoCell clouded = START + IsoCell{-1, 0};
    EXPECT_TRUE(figure.IsPointOpened(clouded)) << "a map without clouds is open everywhere";
    EXPECT_FALSE(figure.IsPointLocked(locked)) << "and has no locked zones";
    // Only the open cell is out of the clouds.
    Shown().DestroyComponent<MapCloudsComponent>();
    Shown().AddMapComponent<MapCloudsComponent>().SetPointOpened(open);
    // The locked cell is taken out of the clouds as well, so its lock is the only thing left that
    // can refuse the tap.
    Shown().AddMapComponent<MapCloudsComponent>().SetPointOpened(locked);
    Shown().AddMapComponent<MapLockZonesComponent>().SetPointLocked(locked);

    struct Case {
        const char* name;
        IsoCell cell;
        TileBaseType type;
        bool walks;
    };
    // The walking case must stay last. The figure is shared by all rows, and a walk begun by an
    // earlier row would still be the current command when a later row expects none. The teleport
    // row reuses the open cell, so only its tile type can refuse it.
    const Case cases[] = {
        {"a clouded cell", clouded, TileBaseType::Ground, false},
        {"a locked cell", locked, TileBaseType::Ground, false},
        {"teleport ground", open, TileBaseType::TeleportGround, false},
        {"an open cell", open, TileBaseType::Ground, true},
    };
    for (const Case& c : cases) {
        // The tap goes in through the touch controller's event, so the figure's own subscription
        // is tested along with its rules.
        Shown().TouchController->OnTileUpEvent.Invoke(c.cell, c.type);
        EXPECT_EQ(figure.CommandController()->CurrentCommand() != nullptr, c.walks) << c.name;
    }
}

TEST_F(MapObjectPersComponentScriptsTest, AWalkAskedForDuringAnInteractionIsRejected)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectStoryPersComponent& figure = Figure();
    const IsoCell open = START + IsoCell{1, 0};
    figure.TrySetNewEmployer(EmployerOf(figure, TALK));
    // Keeps the queue's shared pointers, so the later comparison is by identity: an equal-looking
    // command put in place of the first would fail it.
    const std::vector<std::shared_ptr<RoleCommandBase>> talking = figure.CommandController()->CommandQueue();
    ASSERT_EQ(talking.size(), 1u);
    ASSERT_NE(dynamic_cast<NPCWaitCommand*>(talking.front().get()), nullptr) << "the talk's own step";

    engine::Promise<void> walk = figure.MoveTo(open);
    // The refusal is immediate, with no frame run in between, and carries NO_COMMAND as its
    // reason.
    EXPECT_TRUE(walk.IsRejected());
    EXPECT_EQ(engine::DescribeException(walk.Error()), MapObjectPersComponent::NO_COMMAND);
    EXPECT_EQ(figure.CommandController()->CommandQueue(), talking) << "the queue is left as it was";

    figure.EndScript();
    Frame();
    figure.TrySetNewEmployer(EmployerOf(figure, WAVE));
    // Pending means that the walk was accepted and is under way or queued. The test doesn't wait
    // for the figure to arrive.
    EXPECT_TRUE(figure.MoveTo(open).IsPending()) << "a click script lets walks through";
}

TEST_F(MapObjectPersComponentScriptsTest, ACrushCallsBackWithTheEnergyItMaySpend)
{
    Place(Island(), "[1,950,8,8]");
    // The object has used 1 of the 5 set in the constructor, which leaves 4 clicks.
    StoryModel(Island(), 1)->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = 1;
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectStory& bush = *Shown().GetStoryObject(*Island()[1]);
    bush.SetIsTouchAvailable(true);
    StoryCommandController& controller = *Figure().CommandController();
    std::vector<int> spent;
    // Only records the number it is given. It neither lowers the player's energy nor raises the
    // object's, so each StartCrush below starts from the same 4 clicks.
    auto onComplete = [&spent](int energy) {
        spent.push_back(energy);
        return engine::Promise<void>::Resolved();
    };

    // With 0 energy there is no callback. With 3 the smaller of 3 and 4 is 3, and with 10 the
    // smaller of 10 and 4 is 4, hence {3, 4}.
    Energy->Left = 0;
    controller.StartCrush(bush, onComplete);
    Energy->Left = 3;
    controller.StartCrush(bush, onComplete);
    Energy->Left = 10;
    controller.StartCrush(bush, onComplete);
    EXPECT_EQ(spent, (std::vector<int>{3, 4})) << "none without energy, then the smaller of energy and clicks left";
    EXPECT_FALSE(controller.HasTargetInCommands(&bush));

    engine::Promise<void> walk = Figure().MoveTo(START + IsoCell{1, 0});
    // Unlike StartCrush, this walks first, so the bush stays a target in the queue and the
    // callback comes only after the frames below.
    controller.GoToAndCrush(bush, onComplete);
    EXPECT_TRUE(walk.IsRejected()) << "a lone pending walk gives way to the crush";
    EXPECT_TRUE(controller.HasTargetInCommands(&bush));
    Frames(300);
    EXPECT_EQ(spent.size(), 3u) << "the figure walked up and crushed";
    EXPECT_FALSE(controller.HasTargetInCommands(&bush));

    // The player still has 10 energy here, so the removed flag alone is what stops the crush.
    StoryModel(Island(), 1)->IsRemoved = true;
    controller.StartCrush(bush, onComplete);
    EXPECT_EQ(spent.size(), 3u) << "a removed object is not crushed";
}

} // namespace
