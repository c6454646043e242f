#pragma once
// A started game (windows, HUD, tutorial controller) showing the player's
// farm with their character on a bare map, over a catalogue of the buildings
// the feature tutorials stand beside. Window classes without a layout of
// their own open from a plain template the test registers.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"
#include "game/Static/CatalogueFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Tutors/TutorController.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class FeatureTutorFixture : public GameStartFixture {
protected:
    static constexpr int AIRSHIP = 180;
    static constexpr int COMMUNITY = 181;
    static constexpr int UPGRADER = 182;
    static constexpr int MARKET = 183;

    explicit FeatureTutorFixture(const Settings& settings = Settings{})
    {
        BuildMainScene();
        UseSettings(settings);
        Game::Static->LoadWithCrc(*test::AnswerPart({{"areasdata.json", R"({"1": {"id": 1}, "999": {"id": 999}})"},
            {"entity.json", R"({"decor": {
                "180": {"id": 180, "#id": "airship", "lvls": {"1": {}, "2": {"it_bld": [{"id": 1, "cnt": 5}]}}},
                "181": {"id": 181, "#id": "Community", "lvls": {"1": {}, "2": {"it_bld": [{"id": 1, "cnt": 5}]}}},
                "182": {"id": 182, "#id": "AnimalUpgrader", "lvls": {"1": {}, "2": {"it_bld": [{"id": 1, "cnt": 5}]}}},
                "183": {"id": 183, "#id": "RaodSideShop", "lvls": {"1": {}}},
                "870": {"id": 870, "#id": "RaodSideShop", "lvls": {"1": {}}}}})"}}));
        Game::User = MakePlayer("me");
        StartGame();
        Frames(40);
        Game::MapLoader = std::make_shared<test::InstantMapLoader>();
        Tutor = Game::Tutor();
    }
    ~FeatureTutorFixture() override { Game::MapLoader.reset(); }

    // The player's farm with these rows ([id, entity, x, y, rotated]), shown.
    void ShowFarm(const std::string& rows = "[]")
    {
        auto record = engine::json::FromText<ServerUserMap>(R"({"map":)" + rows + "}");
        ASSERT_TRUE(record.has_value()) << rows;
        Game::User->Maps->Farm()->Update(&*record);
        Game::Instance()->GoToUserFarm(nullptr).Done();
        Frames(5);
        ASSERT_NE(Home(), nullptr);
    }
    static MapHome* Home() { return dynamic_cast<MapHome*>(Game::Map()); }
    static MapObject* Player() { return Home() != nullptr ? Home()->Player.Get() : nullptr; }
    static PlayerMoveLogic* Walk()
    {
        const MapObjectPersComponent* player = Home() != nullptr ? Home()->PlayerComponent() : nullptr;
        return player != nullptr ? player->MovableLogic() : nullptr;
    }
    // The character stands still and untouchable, as the thought-bubble hold leaves it.
    static bool Held() { return Walk() != nullptr && !Walk()->IsRandomMoving() && !Player()->IsTouchAvailable(); }
    // The open thought's text (its key, without localisation), or empty.
    std::string Thought() const
    {
        const BubbleThoughts* bubble = Tutor->BubbleThoughts();
        return bubble != nullptr && bubble->thoughtsTextField ? bubble->thoughtsTextField->GetText() : std::string();
    }
    static int Flag(const std::string& key) { return Game::User->Settings->GetInt(key); }

    // A plain template for each window class named, so that it opens.
    static void RegisterPlainWindows(std::initializer_list<const char*> classes,
        const std::function<void(engine::GameObject&)>& extra = nullptr)
    {
        for (const char* name : classes) {
            engine::Resources::Register(std::string("Windows/") + name, [extra](engine::GameObject& root) {
                engine::RectTransform::Ensure(root);
                root.AddComponent<engine::CanvasGroup>();
                if (extra) {
                    extra(root);
                }
            });
        }
    }

    TutorController* Tutor = nullptr;
};
