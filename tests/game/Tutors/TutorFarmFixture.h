#pragma once
// A started game whose home farm is loaded: the window stack and the tutorial
// controller of the game, the player "me" with a walking character, and the
// farm's rows set by the test. Windows open by class name from plain
// templates, so a test class named after a screen stands for it.

#include "game/GameStartFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/BasePrefabs.h"
#include "GameScenes.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// A window that no tutorial waits for.
class ShopScreen : public AbstractWindow {};

class TutorFarmFixture : public GameStartFixture {
public:
    // Opens the window of class T from a plain template.
    template <class T>
    T* Open()
    {
        const std::string path = "Windows/" + AbstractWindow::ClassNameOf(typeid(T));
        if (!engine::Resources::Contains(path)) {
            engine::Resources::Register(path, windowstest::WindowBuilder);
        }
        T* window = Windows->ScreenChange<T>(false, nullptr, false);
        Frames(2);
        return window;
    }

protected:
    TutorFarmFixture()
    {
        BuildMainScene();
        UseSettings(::Settings{});
        Game::User = MakePlayer("me");
        StartGame();
        Frames(40);
        engine::Screen::SetSize(800, 600);
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        prefabs.TileWater = std::make_shared<const TileBase>("water");
        prefabs.TileSand = std::make_shared<const TileBase>("sand");
        prefabs.TileRoad = std::make_shared<const TileBase>("road");
        prefabs.TileTeleportGround = std::make_shared<const TileBase>("teleport");
        Game::BasePrefabs = &prefabs;
        GameScenes::RegisterMapScenes(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "Scenes");
        Game::MapLoader = std::make_shared<MapLoader>();
        Game::Checks = std::make_shared<GameChecks>();
        Game::User->Store = std::make_shared<UserMapStore>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
    }
    ~TutorFarmFixture() override
    {
        if (Game::MapLoader != nullptr) {
            Game::MapLoader->UnloadCurrentMap().Done();
        }
        Frames(2);
        Game::MapLoader.reset();
        Game::BasePrefabs = {};
        Utils::ClearTilesCache();
        // The screens' stand-in templates and the art a test put in the loader's
        // cache (a bubble with a button, say) must not reach later tests.
        engine::Resources::Clear();
        if (AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader->Cache.clear();
        }
        engine::Screen::SetSize(0, 0);
    }

    static TutorController& Tutor() { return *Game::Tutor(); }
    static UserSettings& Settings() { return *Game::User->Settings; }
    static MapHome& Home() { return dynamic_cast<MapHome&>(*Game::Map()); }
    static MapObject& Player() { return *Game::Map()->Player; }

    // The catalogue: the map areas and the entities' file text.
    static void UseCatalogue(const std::string& entities, std::vector<std::pair<std::string, std::string>> more = {})
    {
        more.emplace_back("areasdata.json", R"({"0": {"id": 0}, "1": {"id": 1}})");
        more.emplace_back("entity.json", entities);
        Game::Static->LoadWithCrc(*AnswerPart(more));
    }
    // Loads the farm of the rows ([id, entity, x, y, rotated]) with a walking character.
    void LoadFarm(const std::string& rows)
    {
        auto record = engine::json::FromText<ServerUserMap>(rows);
        ASSERT_TRUE(record.has_value()) << rows;
        Game::User->Maps->Farm()->Update(&*record);
        engine::Promise<void> loading = Game::MapLoader->Load(MapKind::MapHome, *Game::User->Maps->Farm(), nullptr);
        for (int frame = 0; frame < 200 && loading.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(loading.IsResolved()) << "the farm did not load";
        Player().SetMovableLogic(std::make_unique<PlayerMoveLogic>(40.0f, 80.0f));
        Frames(3);
    }
    static MapObject& Shown(int id)
    {
        MapObject* object = Game::Map()->GetById(id);
        EXPECT_NE(object, nullptr) << "no scene object for " << id;
        return *object;
    }
    static void AddArt(const std::string& path, engine::Template::Builder builder)
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Template>(path, std::move(builder))));
    }
    static PlayerMoveLogic& Walk() { return dynamic_cast<PlayerMoveLogic&>(*Player().MovableLogic()); }
    static bool Thinking() { return Tutor().BubbleThoughts() != nullptr; }
};

} // namespace test
