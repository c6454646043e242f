// The teletype-skin tutorial on the farm: it is due only with the teletype
// skin "SkinTeletype" worn, and its step refreshes the offers first when the
// free refresh is due, then opens the teletype window.

#include "game/Tutors/TutorMapFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Tutors/Estate2/TeletypeSkinTutor.h"
#include "UI/Screens/Teletype/TeletypeWindow.h"
#include "User/Market/UserTeletype.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts the refreshes and answers them at once with the next free one
// ten minutes ahead, as the server does.
class CountingTeletype : public UserTeletype {
public:
    // The base class's refresh is replaced whole, so nothing here leaves the process, and the
    // promise is already resolved when the caller gets it.
    engine::Promise<void> Refresh(const AdOptions* /*advert*/) override
    {
        ++Refreshes;
        // Moving the time ahead makes the free refresh no longer due, so a second look at
        // RefreshTime in the same run finds nothing to refresh.
        RefreshTime = GameTime::Now() + 600;
        return engine::Promise<void>::Resolved();
    }
    int Refreshes = 0;
};

class TeletypeSkinTutorTest : public test::TutorMapFixture<> {
protected:
    TeletypeSkinTutorTest()
    {
        // The three skins differ in one property each: 60 has the right "#id" and type, 61 has the
        // type but another "#id", and 62 repeats the "#id" of 60 under the farm type, so the "#id"
        // alone does not identify the teletype skin.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}},
            "skins": {
                "60": {"id": 60, "#id": "SkinTeletype", "type": "skins", "skin_type": "teletype"},
                "61": {"id": 61, "#id": "SkinTeletypeOld", "type": "skins", "skin_type": "teletype"},
                "62": {"id": 62, "#id": "SkinTeletype", "type": "skins", "skin_type": "farm"}}})"}});
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Skins = std::make_shared<UserSkins>(*Game::User);
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // Sends a skin through the same update path as a server answer. The slot is named by `type`,
    // and its "tm" lies 1000 seconds ahead of game time.
    static void Wear(const std::string& type, int item)
    {
        Game::User->Update(engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},"skins":{")" + type
            + R"(":{"item":)" + std::to_string(item) + R"(,"tm":)" + std::to_string(GameTime::Now() + 1000) + "}}}")
                               .value());
    }
};

TEST_F(TeletypeSkinTutorTest, IsDueOnlyWithTheTeletypeSkinSkinTeletypeWornAndNotYetShown)
{
    EXPECT_FALSE(TeletypeSkinTutor::NeedTutor()) << "no teletype skin";
    // 999 is not in the catalogue above, so the slot is filled but leads to no skin.
    Wear("teletype", 999);
    EXPECT_FALSE(TeletypeSkinTutor::NeedTutor()) << "a teletype skin without item";
    Wear("teletype", 61);
    EXPECT_FALSE(TeletypeSkinTutor::NeedTutor()) << "another teletype skin";
    Wear("teletype", 60);
    EXPECT_TRUE(TeletypeSkinTutor::NeedTutor());
    // Skin 60 is still worn here, so the saved key alone turns the answer to false.
    Game::User->Settings->Set(TeletypeSkinTutor::TUTOR_KEY, 1, false);
    EXPECT_FALSE(TeletypeSkinTutor::NeedTutor()) << "already shown";
}

TEST_F(TeletypeSkinTutorTest, ADueFreeRefreshGoesFirstAndTheWindowOpensOnlyAfterIt)
{
    for (const bool due : {true, false}) {
        auto teletype = std::make_shared<CountingTeletype>();
        // A RefreshTime of 0 is long past and makes the free refresh due, while 600 seconds ahead
        // does not.
        teletype->RefreshTime = due ? 0 : GameTime::Now() + 600;
        Game::User->Teletype = teletype;
        // The key is cleared for each pass, so a save made in the first cannot affect the second.
        Game::User->Settings->Set(TeletypeSkinTutor::TUTOR_KEY, 0, false);
        auto tutor = std::make_shared<TeletypeSkinTutor>();
        Tutor->AddTutorAndStart(tutor);
        Frames(200);
        EXPECT_EQ(teletype->Refreshes, due ? 1 : 0) << "due " << due;
        EXPECT_NE(Windows->GetOpenWindow<TeletypeWindow>(), nullptr) << "due " << due;
        // The tutor and its windows must be gone before the next pass, or the window check there
        // could find the teletype window left by this one.
        tutor->Dispose(false);
        Windows->CloseAllScreens();
        Frames(20);
    }
}

} // namespace
