// The HUD's map shortcuts on a farm scene: the train button taps the farm's
// station through the map's touch controller, and the tree button helps with
// all of a friend's trees.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "UI/HUD/HUD.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/io/AppFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Counts the repair offers of the station, a ruin at its first level.
class RuinScreens : public MapObjectPanels {
public:
    void OpenNeedBuyRailway(MapObject&) override { ++NeedBuy; }

    int NeedBuy = 0;
};

class HudMapShortcutsTest : public test::ProductionSceneFixture {
protected:
    // The order matters: the catalogue must know entity 230 before the farm places it, and the
    // content template must be set before HudInit builds the content. The HUD is also published as
    // Game::HUD before HudInit runs.
    HudMapShortcutsTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"230": {"id": 230, "#id": "RailwayStation", "lvls": {"1": {}, "2": {}}}}})"}});
        auto screens = std::make_unique<RuinScreens>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards;
        // MapObjectPanels owns the object from then on.
        Screens = screens.get();
        MapObjectPanels::SetInstance(std::move(screens));
        Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
        // The map row places object 14 as entity 230, and the entry "14" under objects gives it
        // level 1, the first of the two levels in the catalogue above.
        SetFarm(R"({"map":[[14,230,16,84,0]],"objects":{"14":{"l":1}}})");
        Frames(3);
        engine::GameObject& object = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(object);
        Hud = &object.AddComponent<HUD>();
        // The scene's data folder is the test's own; the content comes from the repository's.
        Hud->contentTemplate = RepositoryTemplate(std::string(HUD::CONTENT_PATH));
        Game::HUD = Hud;
        Hud->HudInit();
    }
    // Game outlives each test, so the HUD and train orders put there by the constructor are taken
    // out again.
    ~HudMapShortcutsTest() override
    {
        Game::HUD = {};
        Game::User->TrainOrders.reset();
    }

    // Reads the content's JSON from the repository's data. If it can't be parsed, the expectation
    // fails and a template that builds nothing is returned, so the fixture still gets constructed.
    static engine::Template RepositoryTemplate(const std::string& path)
    {
        std::ifstream file(engine::AppFolders::RepositoryData() / "Resources" / (path + ".json"));
        std::ostringstream text;
        text << file.rdbuf();
        std::optional<engine::Template::Builder> builder = engine::UiDescription::FromText(path, text.str());
        EXPECT_TRUE(builder) << path;
        return engine::Template(path, builder ? *builder : engine::Template::Builder([](engine::GameObject&) {}));
    }
    // Sends the click straight to the button's OnClick, with no pointer involved. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void Press(const engine::Handle<engine::GameObject>& node)
    {
        ASSERT_TRUE(node);
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick().OnNext(engine::Unit{});
    }

    RuinScreens* Screens = nullptr;
    HUD* Hud = nullptr;
};

TEST_F(HudMapShortcutsTest, TheTrainButtonTapsTheFarmsStation)
{
    ASSERT_TRUE(Hud->Content);
    Press(Hud->Content->btnTrain);
    EXPECT_EQ(Screens->NeedBuy, 1) << "the ruined station offers its repair, as a tap on it does";
}

TEST_F(HudMapShortcutsTest, TheTreeButtonHelpsWithAllTreesOnlyOnAFriendsFarm)
{
    ASSERT_TRUE(Hud->Content);
    Press(Hud->Content->btnTree);
    EXPECT_TRUE(Commands().empty()) << "one's own farm";

    Game::AllUsers = std::make_shared<AllUsers>();
    Game::AllUsers->CreateUser("friend", true);
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // The same map object is given the friend's farm with the kind unchanged, MapKind::MapHome, so
    // what differs for the button is whose farm it shows.
    auto& home = dynamic_cast<MapHome&>(*Game::Map());
    home.SetUserMap(*friendsFarm, MapKind::MapHome);
    Press(Hud->Content->btnTree);
    // The own farm goes back before the user list is dropped and before friendsFarm ends with the
    // test.
    home.SetUserMap(Farm(), MapKind::MapHome);
    Game::AllUsers.reset();

    // One command stands for the whole farm, however many trees there are, and the earlier press
    // on the own farm added none.
    EXPECT_EQ(Commands(), std::vector<std::string>{"frndobjhelp"});
}

} // namespace
