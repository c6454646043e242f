// The zoo's hints: the flags the settings sections carry, the four window
// hints by the window that closes last, the collection check of the farmer
// pass before and after the first collection hint, and the aviary pointer
// when several aviaries can be unlocked.

#include "game/Map/MapSceneFixture.h"
#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapZoo.h"
#include "Static/Areas/Areas.h"
#include "Static/Museum/Collection.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorZoo.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Flags = std::vector<bool>;

// Checks when the zoo's hints come due and how their flags are stored. Settings sections set the
// flags directly through Update, while the window hints take two steps: a check of the conditions
// first, then the closing of the matching window as the last one open. The window tests work on
// the game's own TutorZoo, whose flags and waiting hints persist within a test, so the order of
// checks and closings matters. A separate fixture with a real zoo map tests where the camera goes
// when aviaries can be unlocked.
Flags FlagsOf(const TutorZoo& zoo)
{
    // The expected lists below rely on this order: places 0 to 3 are the four window hints, 4 the
    // aviary unlock, 5 the decor, 6 the collection and 7 the hint after building.
    return {zoo.zooTutor1, zoo.zooTutor2, zoo.zooTutor3, zoo.zooTutor4, zoo.zooAviaryUnlockTutor, zoo.zooDecorTutor,
        zoo.zooAttractionElementCollectionTutor, zoo.zooAttractionAfterBuildTutor};
}

// Text that does not parse becomes an empty section, which carries no keys, instead of stopping
// the test.
UserSettings::Data Section(const std::string& text)
{
    UserSettings::Data data;
    const engine::json::Value parsed = engine::json::Parse(text).value_or(engine::json::Value::object());
    for (const auto& entry : parsed.items()) {
        data.insert_or_assign(entry.key(), entry.value());
    }
    return data;
}

class TutorZooWindowsTest : public test::ZooWindowFixture {
protected:
    static TutorZoo& Hints() { return Game::Tutor()->Zoo(); }
    // The start check's four rows on the zoo map.
    static void Check()
    {
        Hints().ZooTutor1();
        Hints().ZooTutor2();
        Hints().ZooTutor3();
        Hints().ZooTutor4();
    }
    // An assertion that fails here leaves this helper only, and the calling test goes on. The
    // frames afterwards give the closing and the hint time to run.
    void CloseLast(AbstractWindow* window)
    {
        ASSERT_NE(window, nullptr);
        window->Close();
        Frames(30);
    }
    void OpenAndCloseAviary()
    {
        ZooAviaryWindow::Of(Game::Static->ZooTypes->Get(LEMURS));
        Frames(5);
        CloseLast(Windows->GetOpenWindow<ZooAviaryWindow>());
    }
};

TEST_F(TutorZooWindowsTest, ASectionSetsTheFlagsOfTheKeysItCarriesAndLeavesTheOthers)
{
    TutorZoo zoo;
    // Numbers and strings both count: 1 and the string 2 set places 0, 4 and 7, while 0 leaves the
    // decor flag false.
    zoo.Update(Section(R"({"zoo_tutor_1": 1, "zoo_a_t": "2", "zaDecorTutor": 0, "zaAfterBuildTutor": 1})"));
    EXPECT_EQ(FlagsOf(zoo), (Flags{true, false, false, false, true, false, false, true}));
    // A 0 clears place 0 again and place 6 is set. Places 4 and 7 stay true because their keys are
    // absent, and the unknown key is ignored.
    zoo.Update(Section(R"({"zoo_tutor_1": 0, "zaElCollTutor": 1, "unrelated": 5})"));
    EXPECT_EQ(FlagsOf(zoo), (Flags{false, false, false, false, true, false, true, true}));
}

TEST_F(TutorZooWindowsTest, TheAviaryClosedLastShowsHintOneAndTheNextCheckWithTwoAnimalsHintTwo)
{
    Zoo(R"({"a": {"101": 1}})");
    Check();
    ZooAviaryWindow::Of(Game::Static->ZooTypes->Get(LEMURS));
    Frames(5);
    // A second window on top lets the aviary close while something else is still open, the case in
    // which hint one must stay back.
    InfoScreen::OfNoLocalize("note", "over the aviary", true, false, false);
    Frames(5);
    Windows->GetOpenWindow<ZooAviaryWindow>()->Close();
    Frames(30);
    EXPECT_FALSE(Hints().zooTutor1) << "the aviary closed under another window";
    CloseLast(Windows->GetOpenWindow<InfoScreen>());
    EXPECT_FALSE(Hints().zooTutor1) << "the last window to close was not the aviary";

    OpenAndCloseAviary();
    EXPECT_EQ(FlagsOf(Hints()), (Flags{true, false, false, false, false, false, false, false}));

    // The second animal arrives after the last check, which saw one animal. Closing the aviary now
    // therefore shows nothing, and hint two needs the Check further down before the window is
    // closed again.
    Zoo(R"({"a": {"101": 1, "102": 1}})");
    OpenAndCloseAviary();
    EXPECT_FALSE(Hints().zooTutor2) << "the second hint waits for the next check";
    Check();
    OpenAndCloseAviary();
    EXPECT_EQ(FlagsOf(Hints()), (Flags{true, true, false, false, false, false, false, false}))
        << "no young one is owned: the third hint is not due";
}

TEST_F(TutorZooWindowsTest, TheBookClosedLastShowsHintFourOnlyAfterTheOthersWithTheFirstFamilyComplete)
{
    struct Case {
        const char* Name;
        const char* Flags;
        const char* Expedition;
        bool Shown;
    };
    // A hint once waited for stays waiting: the case that registers the fourth comes last.
    const Case cases[] = {
        {"the third not done", R"({"zoo_tutor_1": 1, "zoo_tutor_2": 1, "zoo_tutor_3": 0})",
            R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}})", false},
        {"a lemur missing", R"({"zoo_tutor_1": 1, "zoo_tutor_2": 1, "zoo_tutor_3": 1})",
            R"({"a": {"101": 1, "102": 1, "103": 1}})", false},
        {"all done before, the lemurs complete", R"({"zoo_tutor_1": 1, "zoo_tutor_2": 1, "zoo_tutor_3": 1})",
            R"({"a": {"101": 1, "102": 1, "103": 1, "104": 1}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The tutor is shared by the cases, so each one writes the first three flags again,
        // including the 0 that switches the third off.
        Hints().Update(Section(c.Flags));
        // A fresh expedition keeps animal 104 of the first case from lingering into the second,
        // which needs it missing.
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Zoo(c.Expedition);
        Check();
        ZooBookWindow::Of();
        Frames(5);
        CloseLast(Windows->GetOpenWindow<ZooBookWindow>());
        EXPECT_EQ(Hints().zooTutor4, c.Shown);
    }
}

TEST_F(TutorZooWindowsTest, TheCollectionCheckAnswersTrueForAnyCollectionUntilTheFirstCollectionHint)
{
    Game::User->UserMuseum = std::make_shared<UserMuseum>();
    Collection held;
    held.Id = 7;
    Collection unknown;
    unknown.Id = 8;
    EXPECT_FALSE(Hints().OnFPCollectionObtainCheck(nullptr));
    // Before the first collection hint the check asks only for a collection, so one that the
    // player does not own passes. Null fails even then.
    EXPECT_TRUE(Hints().OnFPCollectionObtainCheck(&unknown));

    // Showing the hint sets its flag, and from here on the same check applies the stricter rule to
    // what the player owns.
    Hints().OnFPCollectionObtain(&held).Done();
    Frames(5);
    EXPECT_TRUE(Hints().zooAttractionElementCollectionTutor) << "the first hint is marked as it opens";
    EXPECT_FALSE(Hints().OnFPCollectionObtainCheck(&unknown)) << "a collection the player does not hold";
    Game::User->UserMuseum->AddCollection(7);
    EXPECT_FALSE(Hints().OnFPCollectionObtainCheck(&held)) << "held but neither complete nor turned in";
    // Ownership alone was refused just above. The finished mark is the one thing changed, so it
    // alone turns the answer to true.
    Game::User->UserMuseum->GetUserCollectionByID(7)->IsFinished = true;
    EXPECT_TRUE(Hints().OnFPCollectionObtainCheck(&held));
}

// The aviary pointer over a small zoo of three aviaries (types 1 to 3, in that order).
class TutorZooAviaryTest : public test::MapSceneFixture {
protected:
    // These are object ids from the map rows below, not entity ids or zoo types: row 4 places
    // entity 730, the panda's aviary, which has zoo type 2.
    static constexpr int LEMUR_AVIARY = 3;
    static constexpr int PANDA_AVIARY = 4;

    TutorZooAviaryTest()
    {
        // Each animal type points to its aviary by entity id, for example type 2 to entity 730.
        // The unlock counts of 5, 50 and 500 tell the three apart.
        CatalogueFixture::Load({{"entity.json", R"({"zoo_type": {
                "510": {"id": 510, "#id": "aviary_lemur", "wx": 4, "wy": 4, "zoo_type": 1, "lvls": {"1": {}}},
                "730": {"id": 730, "#id": "aviary_panda", "wx": 4, "wy": 4, "zoo_type": 2, "lvls": {"1": {}}},
                "731": {"id": 731, "#id": "aviary_fox", "wx": 4, "wy": 4, "zoo_type": 3, "lvls": {"1": {}}}}})"},
            {"zoo_atypes.json", R"({
                "1": {"id": 1, "#id": "lemur", "entity": 510, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 5}]},
                "2": {"id": 2, "#id": "panda", "entity": 730, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 50}]},
                "3": {"id": 3, "#id": "fox", "entity": 731, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 500}]}})"}});
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::Network.reset();
        MapZoo::SET_NEW_ANIMAL_ID(0);
        // The aviaries stand 16 cells apart in one row, at 9, 25 and 41, and are 4 wide, so the
        // one nearest to the camera is unambiguous.
        ServerUserMap rows = MapRecord(R"({"map": [[3, 510, 9, 15, 0], [4, 730, 25, 15, 0], [5, 731, 41, 15, 0]]})");
        (*Game::User->Maps)[Areas::ZOO]->Update(&rows);
    }

    // The cast to a reference throws if the loaded map is not a zoo, so the map must be loaded
    // before this is used.
    static MapZoo& Zoo() { return dynamic_cast<MapZoo&>(*Game::Map()); }
};

TEST_F(TutorZooAviaryTest, WithTwoAviariesToUnlockThePointerGoesToTheFirstOfTheZoosList)
{
    ASSERT_TRUE(Load(*(*Game::User->Maps)[Areas::ZOO], MapKind::MapZoo));
    ASSERT_EQ(Zoo().zooAviaries.size(), 3u);
    // The first aviary of the list stays as it is, so the expected answer, the second, differs
    // both from the start of the list and from the last one that can be unlocked.
    Zoo().zooAviaries[1]->State = MapObjectAviary::STATE_CAN_UNLOCK;
    Zoo().zooAviaries[2]->State = MapObjectAviary::STATE_CAN_UNLOCK;
    TutorZoo zoo;
    zoo.zooAviaryUnlockTutor = true;
    zoo.ZooAviaryUnlockTutor();
    // The camera needs frames to travel before its position says which aviary was chosen.
    Frames(70);
    EXPECT_EQ(NearestToCamera(), PANDA_AVIARY);
}

} // namespace
