// The estate editor's skin choice and the speech bubble: an available
// building bubble starts the choice with a level edit held by the editor's
// touch controller, which later calls return; a building without an
// available bubble starts nothing; the characters' speech bubble hides while
// the player edits.

#include "game/Map/EstateSceneFixture.h"
#include "game/UI/HUD/MapHudFixture.h"

#include "Core/GameTime.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "Map/MapEstate.h"
#include "UI/HUD/EstateMonologue.h"
#include "UI/HUD/HudContent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using State = EditorController::State;

// The scene holds a bubble at level 1 and a sofa without a bubble. The tests call the editor
// controller directly, with no pointer input, and read the outcome from its state, its touch
// controller and the level component.
class EstateEditorControllerTest : public test::EstateSceneFixture {
protected:
    static constexpr int BUBBLE_ID = 5;
    static constexpr int SOFA_ID = 6;

    // A building bubble at its level 1, which leads to a level 2 for 50 coins, and a sofa.
    EstateEditorControllerTest()
    {
        auto model = Place(Estate(), BUBBLE_ID, "bubble", {6, 6});
        auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
        // Item 1 with a count of 50 is the price of level 2. Level 1 is not created here: the
        // at(1) below throws if the placed entity does not already have it.
        auto second = std::make_shared<EntityEstateLevel>();
        second->Id = 2;
        second->InItems = std::vector<ItemCount>{ItemCount(1, 50)};
        entity->Levels.insert_or_assign(2, second);
        entity->Levels.at(1)->AvailableLevels = {2};
        // Runs after the level and the link to it are in, so anything it derives from Levels takes
        // level 2 into account.
        entity->OnDeserialized();
        // The estate's own catalogue tells which levels follow.
        Estate().AddMapComponent<UserMapEstateEntitiesStatic>().Entities.All->insert_or_assign(
            entity->Id, std::dynamic_pointer_cast<EntityEstate>(model->Entity));
        // The level is set on the model before the load, so the scene is built from a bubble that
        // already stands at level 1.
        Levels().SetLevel(1, false, *model);
        Place(Estate(), SOFA_ID, "estate", {9, 9});
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(Load(Estate(), MapKind::MapEstate));
    }

    static UserMapLevelsComponent& Levels() { return *Estate().GetUserMapComponent<UserMapLevelsComponent>(); }
    static UserMapEstate& Estate() { return dynamic_cast<UserMapEstate&>(*(*Game::User->Maps)[ESTATE_AREA]); }
    // Usable only while an estate map is loaded: the reference cast throws std::bad_cast on any
    // other kind of map.
    static EstateEditorController& Editor() { return *dynamic_cast<MapEstate&>(*Game::Map()).EstateEditor(); }
};

TEST_F(EstateEditorControllerTest, AnAvailableBubbleStartsTheSkinChoiceAndLaterCallsGetItsEdit)
{
    MapObjectEditLevelWrapper* edit = Editor().SetSelectedObject(&Shown(BUBBLE_ID));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->MapObject.Get(), &Shown(BUBBLE_ID));
    EXPECT_EQ(Editor().CurrentState, State::CHOOSE_SKIN);
    ASSERT_NE(Editor().TouchController.Get(), nullptr);
    EXPECT_EQ(Editor().MovedObject(), edit) << "held by the skin choice's touch controller";

    // The sofa and the null pointer start nothing when the editor is idle, so getting the edit
    // back for them shows that the argument is ignored during a choice. The cast on nullptr is
    // needed because the elements of a braced list must share one type for the loop to deduce it.
    for (MapObject* other : {&Shown(BUBBLE_ID), &Shown(SOFA_ID), static_cast<MapObject*>(nullptr)}) {
        EXPECT_EQ(Editor().SetSelectedObject(other), edit) << "during the choice, the edit held";
    }
    EXPECT_EQ(Editor().CurrentState, State::CHOOSE_SKIN);

    // Going back to NONE ends the controller's hold on the edit, so the edit pointer is not used
    // from here on.
    Editor().SetState(State::NONE);
    EXPECT_EQ(Editor().MovedObject(), nullptr);
}

TEST_F(EstateEditorControllerTest, WithoutAnAvailableBubbleNothingStarts)
{
    // Level 2 is under construction until 600 past the current game time. The timer is there for
    // all the cases, but only the last one, which selects the bubble, depends on it.
    Levels().SetTimer(BUBBLE_ID, GameTime::Now() + 600, 2);
    struct Case {
        const char* Name;
        MapObject* Object;
    };
    for (const Case& c : {Case{"no object", nullptr}, Case{"no bubble", &Shown(SOFA_ID)},
             Case{"a bubble whose level is being built", &Shown(BUBBLE_ID)}}) {
        SCOPED_TRACE(c.Name);
        // Each case relies on the one before having started nothing: a choice left running would
        // hand back its edit instead of null.
        EXPECT_EQ(Editor().SetSelectedObject(c.Object), nullptr);
        EXPECT_EQ(Editor().CurrentState, State::NONE);
        EXPECT_EQ(Editor().TouchController.Get(), nullptr);
    }
}

TEST_F(EstateEditorControllerTest, ALevelSetOutsideTheChoiceBuildsItAndEndsTheUpdate)
{
    struct Case {
        const char* Name;
        bool NeedQuery;
        std::vector<std::string> Sent;
    };
    int ended = 0;
    // The subscription stays in a local variable for the whole test. The counter is declared
    // before it and so is destroyed after it, which keeps the captured reference valid.
    auto subscription = Estate().GetUserMapComponent<UserMapEstateEventsComponent>()->estateLevelUpdateEnd.Subscribe(
        [&ended](UserMapEstateBubbleComponent&) { ++ended; });
    for (const Case& c : {Case{"sent to the server", true, {"estate_object_set_level"}}, Case{"a local change", false, {}}}) {
        SCOPED_TRACE(c.Name);
        // Going up to 2 and back to 1 leaves the bubble at level 1 with level 2 already bought, so
        // the change below needs no coins. It is repeated in each pass because the pass before
        // ended at level 2.
        Levels().SetLevel(2, false, *Shown(BUBBLE_ID).UserMapObject);
        Levels().SetLevel(1, false, *Shown(BUBBLE_ID).UserMapObject);
        // Cleared after the set-up calls, so that the checks below see only what LevelFromTo
        // causes.
        Queued.clear();
        ended = 0;
        // Called without SetSelectedObject, so no skin choice is open; the state and touch
        // controller checks below confirm that it opens none either.
        Editor().LevelFromTo(Shown(BUBBLE_ID), 1, 2, c.NeedQuery, true);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Levels().GetObjectLevel(*Shown(BUBBLE_ID).UserMapObject), 2);
        EXPECT_EQ(Actions(), c.Sent);
        EXPECT_EQ(Editor().CurrentState, State::NONE);
        EXPECT_EQ(Editor().TouchController.Get(), nullptr);
    }
}

// These tests run on an empty farm with a HUD, since the speech bubble needs the HUD's content and
// not an estate.
class EstateEditorDialogsTest : public test::MapHudFixture {
protected:
    EstateEditorDialogsTest()
    {
        SetFarm(R"({"map":[]})");
        LoadFarmWithHud();
        // Assigned after the HUD is loaded, as its content must exist, and before a test first
        // asks for the bubble. A bare root with a RectTransform is enough, because only its active
        // flag is checked.
        Game::HUD->Content->EstateMonologue = engine::Template("EstateMonologue", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
        });
    }
};

TEST_F(EstateEditorDialogsTest, TheSpeechBubbleHidesWhileEditingAndComesBackAfter)
{
    // A controller of the test's own on the farm map, separate from the map's Editor that the next
    // test uses.
    EstateEditorController estate(*Game::Map());
    estate.SetState(State::CHOOSE_REGION);
    EXPECT_EQ(EstateMonologue::Current(), nullptr) << "no bubble is made for hiding it";

    // Instance() creates the bubble when there is none, while Current() only reports it. That is
    // why the check above uses Current(): Instance() would make the very object whose absence is
    // tested.
    ASSERT_NE(EstateMonologue::Instance(), nullptr);
    ASSERT_NE(EstateMonologue::Current(), nullptr);
    estate.SetState(State::CHOOSE_SKIN);
    EXPECT_FALSE(EstateMonologue::Current()->GetGameObject().ActiveSelf());
    estate.SetState(State::NONE);
    EXPECT_TRUE(EstateMonologue::Current()->GetGameObject().ActiveSelf());
}

TEST_F(EstateEditorDialogsTest, ASpeechBubbleMadeWhileEditingStartsHidden)
{
    // The state is written straight to the field, not through SetState, so the hiding has to come
    // from the bubble's creation and not from a change of state.
    Game::Map()->Editor->CurrentState = State::CHOOSE_SKIN;
    ASSERT_NE(EstateMonologue::Instance(), nullptr);
    EXPECT_FALSE(EstateMonologue::Current()->GetGameObject().ActiveSelf());
    Game::Map()->Editor->CurrentState = State::NONE;
}

} // namespace
