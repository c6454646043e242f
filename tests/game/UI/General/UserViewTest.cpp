// The player view: which parts each option fills, the default avatar, the
// loading indicator around a cached or missing avatar, and the marks.

#include "game/User/PlayerFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/BasePrefabs.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/UserView.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Friends/UserAlarms.h"
#include "User/GameChecks.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Options = UserView::UserDisplayOptions;

// Drives a player view whose parts are wired by hand and reads back its texts, active flags and
// avatar picture. The constructor puts the default avatar and the user list into the Game globals,
// and the destructor clears them again. Each test first prepares the player, the avatar cache or
// the marks and then calls Init, which fills the view from that state. The view starts without
// marks, so the tests about them add their own.
class UserViewTest : public test::PlayerFixture {
protected:
    UserViewTest()
    {
        engine::GameObject& prefabs = engine::GameObject::Create("BasePrefabs");
        BasePrefabs& basePrefabs = prefabs.AddComponent<BasePrefabs>();
        basePrefabs.DefaultAvatar = engine::Sprite{"default_avatar", {64, 64}};
        Game::BasePrefabs = &basePrefabs;
        Game::AllUsers = std::make_shared<AllUsers>();

        engine::GameObject& object = engine::GameObject::Create("UserView");
        View = &object.AddComponent<UserView>();
        View->userName = &engine::GameObject::Create("userName", &object).AddComponent<engine::Text>();
        View->userLevel = &engine::GameObject::Create("userLevel", &object).AddComponent<engine::Text>();
        View->userLevelGraphics = &engine::GameObject::Create("userLevelGraphics", &object);
        View->avatar = &engine::GameObject::Create("avatar", &object).AddComponent<engine::Image>();
        View->loader = &engine::GameObject::Create("loader", &object).AddComponent<Loader>();
        Player = Game::User;
        // With the first name Anna, which the initials test sets, this surname gives the label AS.
        Player->LastName = "Smith";
    }

    ~UserViewTest() override
    {
        // Runs before the base fixture's destructor, so these globals are empty by the time the
        // base takes its own state down. One test alone sets Checks; for the others the reset has
        // no effect.
        Game::Checks.reset();
        Game::BasePrefabs = {};
        Game::AllUsers.reset();
    }

    // Gives an empty string when the image has no sprite, so a missing picture fails a comparison
    // instead of being read through null.
    std::string AvatarPicture() const
    {
        return View->avatar->GetSprite() ? View->avatar->GetSprite()->PicturePath : std::string();
    }

    // Gives the view its three marks, in the order of their indices.
    void AddMarks()
    {
        for (const char* name : {"farm", "zoo", "estate"}) {
            View->alarms.emplace_back(&engine::GameObject::Create(name, &View->GetGameObject()).AddComponent<engine::Image>());
        }
    }

    // Joins the names of the active marks in list order, with a space between them: marks 0 and 2
    // give "farm estate". The names come from AddMarks.
    std::string ShownMarks() const
    {
        std::string shown;
        for (const auto& mark : View->alarms) {
            if (mark->GetGameObject().ActiveSelf()) {
                shown += (shown.empty() ? "" : " ") + mark->GetGameObject().Name();
            }
        }
        return shown;
    }

    UserView* View = nullptr;
    std::shared_ptr<UserData> Player;
};

TEST_F(UserViewTest, EachOptionFillsItsOwnPart)
{
    // The badge starts hidden and both texts start with old values, so the checks can tell a part
    // that Init wrote from one it left alone.
    View->userLevelGraphics->SetActive(false);
    View->userLevel->SetText("old level");
    View->userName->SetText("old name");
    View->Init(Player, Options::Name);
    EXPECT_EQ(View->userLevel->GetText(), "old level") << "a part not asked for keeps its text";
    EXPECT_EQ(View->userName->GetText(), Player->FullName());
    EXPECT_TRUE(View->userLevelGraphics->ActiveSelf()) << "the badge shows all the same";

    View->Init(Player, Options::Level);
    EXPECT_EQ(View->userLevel->GetText(), "1");
    // The first argument is the set and the second the option looked for, which must be contained
    // in full: All contains Alarm, but Name does not cover All.
    EXPECT_TRUE(UserView::ContainsOption(Options::All, Options::Alarm));
    EXPECT_FALSE(UserView::ContainsOption(Options::Name, Options::All));
}

TEST_F(UserViewTest, APlayerWithoutAnAvatarShowsTheDefaultOneAndNoIndicator)
{
    // Two ways to end up without an avatar: the first pass has no address and asks for everything,
    // the second has an address but asks only for the level, so the avatar is not requested.
    for (const std::string& url : {std::string(), std::string("https://example.test/a.png")}) {
        Player->AvatarURL = url;
        // Shown beforehand, so finding it hidden afterwards proves that Init hid it.
        View->loader->Show();
        View->Init(Player, url.empty() ? Options::All : Options::Level);
        EXPECT_EQ(AvatarPicture(), "default_avatar") << url;
        EXPECT_EQ(View->avatar->GetColor().a, 1.0f);
        EXPECT_FALSE(View->loader->IsShowing()) << url;
    }
}

// With no default picture either, the player's tile carries the name's initials.
TEST_F(UserViewTest, WithoutADefaultPictureAPlayerShowsTheInitialsOfTheName)
{
    Game::BasePrefabs->DefaultAvatar.reset();
    Player->SetFirstName("Anna");
    View->Init(Player, Options::Level);
    ASSERT_TRUE(View->avatar->GetSprite());
    const auto standIn = engine::SpriteStandIn::FromPath(View->avatar->GetSprite()->PicturePath);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Label, "AS") << Player->FullName();
    EXPECT_EQ(standIn->Name, Player->FullName()) << "a view that does not write the name keeps it on the tile";

    // A view that writes the name beside its picture keeps only the initials there:
    // the name drawn twice would read as two players.
    View->Init(Player, Options::All);
    // Read again from the view, because the second Init has to replace the tile that the first one
    // set with the full name.
    const auto beside = engine::SpriteStandIn::FromPath(View->avatar->GetSprite()->PicturePath);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->Label, "AS");
    EXPECT_TRUE(beside->Name.empty()) << beside->Name;
}

TEST_F(UserViewTest, ACachedAvatarShowsAtOnceWithoutTheIndicator)
{
    Player->AvatarURL = "https://example.test/me.png";
    // The cache is keyed by the avatar's address. The entry has to be there before Init, so that
    // the view finds the picture at once and has nothing to wait for.
    Game::AllUsers->Cache[Player->AvatarURL] =
        engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"me", {64, 64}}));
    View->Init(Player);
    EXPECT_FALSE(View->loader->IsShowing());
    EXPECT_EQ(AvatarPicture(), "me");
}

TEST_F(UserViewTest, MarksAreHiddenOnlyWhenTheViewHasRoomForAllThree)
{
    // The player has no alarms here. With three marks Init hides them all; with two it leaves them
    // alone, and they stay active as they were created.
    for (const std::size_t marks : {std::size_t{2}, std::size_t{3}}) {
        // Drops the marks of the earlier pass from the list, so the count that Init sees is
        // exactly that of this pass. Their nodes stay in the scene.
        View->alarms.clear();
        for (std::size_t i = 0; i < marks; ++i) {
            View->alarms.emplace_back(&engine::GameObject::Create("alarm", &View->GetGameObject()).AddComponent<engine::Image>());
        }
        View->Init(Player);
        for (const auto& mark : View->alarms) {
            EXPECT_EQ(mark->GetGameObject().ActiveSelf(), marks == 2) << marks << " marks";
        }
    }
}

// A neighbour's help alarms: the zoo's before the estate's, the farm's beside
// either, and none without the alarm option.
TEST_F(UserViewTest, TheMarksShowWhereTheNeighbourNeedsHelp)
{
    Game::Checks = std::make_shared<GameChecks>(std::make_shared<test::RecordingBankWindows>());
    Game::Static->Settings = std::make_shared<Settings>();
    Game::AllUsers->Init(Game::User);
    const std::shared_ptr<UserData> neighbour = Game::AllUsers->CreateUser(std::string("n1"), true);
    AddMarks();
    struct Case {
        bool Farm, Zoo, Estate;
        Options Shown;
        const char* Marks;
    };
    // One view goes through the cases in turn, so Init must hide marks as well as show them: the
    // fourth case leaves "farm zoo" on, and the fifth, with the same alarms but the Name option,
    // must clear it. Zoo and estate together give "zoo" alone; farm and estate give both.
    for (const Case& c : {Case{true, false, false, Options::All, "farm"}, Case{false, true, true, Options::All, "zoo"},
             Case{true, false, true, Options::All, "farm estate"}, Case{true, true, true, Options::Alarm, "farm zoo"},
             Case{true, true, true, Options::Name, ""}, Case{false, false, false, Options::All, ""}}) {
        // The same neighbour serves all the cases, so all three flags are written each time and
        // none is carried over.
        neighbour->Alarms->farmAlarm = c.Farm;
        neighbour->Alarms->zooAlarm = c.Zoo;
        neighbour->Alarms->estateAlarm = c.Estate;
        View->Init(neighbour, c.Shown);
        EXPECT_EQ(ShownMarks(), c.Marks) << c.Farm << c.Zoo << c.Estate << " options " << static_cast<int>(c.Shown);
    }
    // Null is accepted input for Init, which must then not look for alarms through the player.
    View->Init(nullptr);
    EXPECT_EQ(ShownMarks(), "") << "no player, no marks";
}

} // namespace
