// The farm editor's command history: undo and redo by call and by the
// Left Control + Left Shift shortcuts, the 50-command limit, and the map
// object commands on the fixture's island.

#include "game/GameLoopFixture.h"
#include "game/Map/IslandSceneFixture.h"

#include "FarmEditor/EditorCommandSystem.h"
#include "FarmEditor/EditorEventsSystem.h"
#include "Map/Components/MapEditorCommandSystemComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "engine/core/Keyboard.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Keyboard;

class EditorCommandSystemTest : public GameLoopFixture {
protected:
    EditorCommandSystemTest()
    {
        // The keyboard's state is static, so a key left down by an earlier test would count here
        // without this.
        Keyboard::Clear();
        // The presses are made inside the frame's input phase, so the frame that runs next sees
        // them as its own new presses.
        _keys = _application.AddHook(engine::FramePhase::Input, [this] {
            for (const std::int32_t key : _pressNext) {
                Keyboard::KeyDown(key);
            }
            // Each press is sent once; the keys then stay down until KeyUp or Clear.
            _pressNext.clear();
        });
    }
    ~EditorCommandSystemTest() override
    {
        // The hook captures this object and reads _pressNext, so it goes before the members do.
        _keys.Dispose();
        Keyboard::Clear();
    }

    // A command whose actions note "+name" and "-name".
    EditorCommandSystem::Command Noted(const std::string& name)
    {
        // The name is captured by value because the history keeps the actions long after this call
        // has returned.
        return {name, [this, name] { Done.push_back("+" + name); }, [this, name] { Done.push_back("-" + name); }};
    }
    // Runs the command at once and puts it in the history: Record("a") alone leaves "+a" in Done.
    void Record(const std::string& name) { History.RedoCommand(Noted(name), true); }
    // The keys go down in the next frame, which then runs.
    void PressInFrame(std::vector<std::int32_t> keys)
    {
        _pressNext = std::move(keys);
        Frame();
    }

    // Only a reference: the component belongs to the scene object it was added to.
    EditorCommandSystem& History = engine::GameObject::Create("Map").AddComponent<EditorCommandSystem>();
    std::vector<std::string> Done;
    LogRecord Log;

private:
    engine::Disposable _keys;
    std::vector<std::int32_t> _pressNext;
};

TEST_F(EditorCommandSystemTest, UndoAndRedoMoveACommandBetweenTheSidesAndLogIt)
{
    Record("a");
    History.Undo();
    History.Redo();

    EXPECT_EQ(Done, (std::vector<std::string>{"+a", "-a", "+a"}));
    // Mind the names: CommandRedoPull holds the commands that are done, from which Undo takes the
    // newest, and CommandUndoPull holds the undone ones that wait for Redo. After do, undo and
    // redo the one command is back on the done side.
    ASSERT_EQ(History.CommandRedoPull().size(), 1u);
    EXPECT_EQ(History.CommandRedoPull().front().Name, "a");
    EXPECT_TRUE(History.CommandUndoPull().empty());
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Redo: a", "Undo: a", "Redo: a"}));
}

TEST_F(EditorCommandSystemTest, NothingToUndoOrRedoDoesNothing)
{
    // Both calls meet an empty history. They must not log either, as the check of the log below
    // shows.
    History.Undo();
    History.Redo();
    Record("a");
    History.Redo();

    EXPECT_EQ(Done, std::vector<std::string>{"+a"});
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Redo: a"});
}

TEST_F(EditorCommandSystemTest, ANewCommandDropsEveryUndoneOne)
{
    Record("a");
    Record("b");
    Record("c");
    History.Undo();
    History.Undo();
    // After the two undos only a is done, while c and b wait for redo. Recording d drops both, so
    // the Redo below adds nothing to Done.
    Record("d");
    History.Redo();

    EXPECT_TRUE(History.CommandUndoPull().empty());
    EXPECT_EQ(Done, (std::vector<std::string>{"+a", "+b", "+c", "-c", "-b", "+d"}));
    History.Undo();
    History.Undo();
    EXPECT_EQ(Done.back(), "-a") << "d and then a: b and c are gone";
}

TEST_F(EditorCommandSystemTest, OnlyTheFiftyNewestCommandsCanBeUndone)
{
    // One command more than the limit: the 51st pushes out "1", which leaves "2" to "51".
    for (int i = 1; i <= 51; ++i) {
        Record(std::to_string(i));
    }
    EXPECT_EQ(History.CommandRedoPull().size(), EditorCommandSystem::PULL_COUNT);
    Done.clear();
    // Also one undo too many: the first 50 take "51" down to "2", and the last finds nothing and
    // notes nothing.
    for (int i = 0; i < 51; ++i) {
        History.Undo();
    }

    ASSERT_EQ(Done.size(), 50u);
    EXPECT_EQ(Done.front(), "-51");
    EXPECT_EQ(Done.back(), "-2") << "the first command was forgotten";
    EXPECT_EQ(History.CommandUndoPull().size(), EditorCommandSystem::PULL_COUNT);
}

struct ShortcutCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and without
    // spaces or punctuation.
    const char* Name;
    std::vector<std::int32_t> Held;    // down in an earlier frame
    std::vector<std::int32_t> Pressed; // down in the checked frame
    // What both frames together must note, in order.
    std::vector<std::string> Done;
};

class EditorCommandShortcutTest : public EditorCommandSystemTest, public testing::WithParamInterface<ShortcutCase> {};

// Done: a; done then undone: b. Undo takes a, redo b (or a again after undoing it).
TEST_P(EditorCommandShortcutTest, RunsOnlyWithLeftControlAndLeftShiftHeld)
{
    Record("a");
    Record("b");
    History.Undo();
    Frame();
    // Drops the notes of the setup, "+a", "+b" and "-b", so that only what the shortcuts do is
    // compared.
    Done.clear();

    // Nothing releases these keys, so they are still down in the second frame. With an empty list
    // this frame presses nothing.
    PressInFrame(GetParam().Held);
    PressInFrame(GetParam().Pressed);

    EXPECT_EQ(Done, GetParam().Done);
}

constexpr std::int32_t CTRL = Keyboard::LeftControl;
constexpr std::int32_t SHIFT = Keyboard::LeftShift;
constexpr std::int32_t Z = EditorCommandSystem::UNDO_KEY;
constexpr std::int32_t Y = EditorCommandSystem::REDO_KEY;

// Every case starts with a done and b undone. In the last one Z undoes a, which makes a the newest
// undone command, so Y in the same frame brings back a and not b. In the held key case Z acts in
// the first frame; the second frame has no new press, so "-a" comes only once.
INSTANTIATE_TEST_SUITE_P(Keys, EditorCommandShortcutTest,
    testing::Values(ShortcutCase{"ControlShiftZUndoes", {CTRL, SHIFT}, {Z}, {"-a"}},
        ShortcutCase{"ControlShiftYRedoes", {CTRL, SHIFT}, {Y}, {"+b"}},
        ShortcutCase{"AllPressedInOneFrame", {}, {CTRL, SHIFT, Z}, {"-a"}},
        ShortcutCase{"ZWithOnlyControl", {CTRL}, {Z}, {}},
        ShortcutCase{"ZWithOnlyShift", {SHIFT}, {Z}, {}},
        ShortcutCase{"AHeldKeyDoesNotRepeat", {CTRL, SHIFT, Z}, {}, {"-a"}},
        ShortcutCase{"ZAndYTogetherUndoThenRedo", {CTRL, SHIFT}, {Z, Y}, {"-a", "+a"}}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.Name); });

TEST_F(EditorCommandSystemTest, AReleasedModifierStopsTheShortcut)
{
    Record("a");
    Frame();
    PressInFrame({CTRL, SHIFT});
    // Control stays down, so the released Shift alone is what stops Z from undoing a.
    Keyboard::KeyUp(SHIFT);
    PressInFrame({Z});
    EXPECT_EQ(Done, std::vector<std::string>{"+a"});
}

TEST(EditorEventsSystemTest, EachEventReachesOnlyItsOwnHandlers)
{
    std::vector<std::string> heard;
    // The events are static and the handlers write to a local vector, so both subscriptions must
    // be disposed before the test returns.
    auto loaded = EditorEventsSystem::OnMapLoaded.Subscribe([&] { heard.push_back("map"); });
    auto quest = EditorEventsSystem::OnQuestSelected.Subscribe([&] { heard.push_back("quest"); });
    // Nobody listens to this event here: a handler called by mistake would add a word to the list.
    EditorEventsSystem::InvokeScriptSelected();
    EditorEventsSystem::InvokeQuestSelected();
    EditorEventsSystem::InvokeMapLoaded();
    quest.Dispose();
    EditorEventsSystem::InvokeQuestSelected();
    loaded.Dispose();

    EXPECT_EQ(heard, (std::vector<std::string>{"quest", "map"}));
}

constexpr int EDITED_STONE = 920;

class MapEditorCommandsTest : public test::IslandSceneFixture {
protected:
    MapEditorCommandsTest()
    {
        DefineStory(EDITED_STONE, "obstacle")->EnergyCount = 1;
        // As the tests below read it: object 1, entity 920, on cell (5, 5). The entity's number
        // must stay equal to EDITED_STONE.
        Place(Island(), "[1,920,5,5]");
    }

    MapEditorCommandSystemComponent& Commands()
    {
        // The map has to be loaded first, since the component is added to the map now shown.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        return Game::Map()->AddMapComponent<MapEditorCommandSystemComponent>();
    }
    // The scene's object for the stone. Island()[1] is its record, a separate object, and a
    // command has to keep the two in step.
    static MapObject* Shown() { return Game::Map()->GetById(1); }
};

TEST_F(MapEditorCommandsTest, ARemovedObjectComesBackOnUndoAndGoesAgainOnRedo)
{
    MapEditorCommandSystemComponent& commands = Commands();
    // Kept across the removal, so that the test can tell that undo puts back this very object and
    // not a new one.
    const auto stone = Island()[1];
    ASSERT_NE(stone, nullptr);

    commands.RemoveMapObject(stone);
    EXPECT_EQ(Island()[1], nullptr);
    EXPECT_TRUE(stone->IsRemoved);
    ASSERT_NE(commands.CommandSystem(), nullptr);
    EXPECT_EQ(commands.CommandSystem()->CommandRedoPull().front().Name, "Remove mapObject object_story_920 1");

    commands.CommandSystem()->Undo();
    EXPECT_EQ(Island()[1], stone);
    EXPECT_FALSE(stone->IsRemoved);
    commands.CommandSystem()->Redo();
    EXPECT_EQ(Island()[1], nullptr);
}

TEST_F(MapEditorCommandsTest, RotateAndMoveChangeTheRecordAndTheSceneObjectAndUndoRestoresBoth)
{
    MapEditorCommandSystemComponent& commands = Commands();
    const auto stone = Island()[1];
    ASSERT_NE(Shown(), nullptr);

    commands.RotateMapObject(stone);
    EXPECT_TRUE(stone->IsRotated);
    EXPECT_TRUE(Shown()->IsRotated());

    // The test moves and turns the record itself first, because MoveMapObject is told the old
    // state, cell (5, 5) and rotated, and takes the new one from the record. Undo returns to the
    // state passed in.
    stone->SetPosition({8, 9});
    stone->IsRotated = false;
    commands.MoveMapObject(stone, {5, 5}, true);
    EXPECT_EQ(Shown()->Position(), (IsoCell{8, 9}));
    EXPECT_FALSE(Shown()->IsRotated());

    // Commands are undone newest first: this undoes the move, which brings the rotation back as
    // well, and the next Undo takes back the rotation.
    commands.CommandSystem()->Undo();
    EXPECT_EQ(stone->Position(), (UserMapObject::Cell{5, 5}));
    EXPECT_EQ(Shown()->Position(), (IsoCell{5, 5}));
    EXPECT_TRUE(Shown()->IsRotated());
    commands.CommandSystem()->Undo();
    EXPECT_FALSE(stone->IsRotated);
    EXPECT_FALSE(Shown()->IsRotated());
}

TEST_F(MapEditorCommandsTest, TheHistoryLivesOnTheMapsSceneObjectAsLongAsTheComponent)
{
    MapEditorCommandSystemComponent& commands = Commands();
    EXPECT_EQ(Game::Map()->GetGameObject().GetComponent<EditorCommandSystem>(), commands.CommandSystem());

    Game::Map()->DestroyComponent<MapEditorCommandSystemComponent>();
    // A frame passes before the check, by which time the history must have gone with the
    // component.
    Frame();
    EXPECT_EQ(Game::Map()->GetGameObject().GetComponent<EditorCommandSystem>(), nullptr);
}

} // namespace
