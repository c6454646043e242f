#pragma once
// The home farm scene with a wheat field (id 5, one slot) and a bakery (id 6)
// on a game clock the test moves, the crop and bubble art in the loader's
// cache, and a panel service that records the panels the objects open.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "UI/Floating/PanelType.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/DropTargets.h"
#include "UI/General/ItemCountViewWithName.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/FieldAnimationController.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Keeps the panels asked for; a bubble comes from its "Panels/" art, or none
// while failing, or waits for the test while holding.
class RecordingMapObjectPanels : public MapObjectPanels {
public:
    struct Opened {
        int ObjectId;
        std::string Type;
        int Page;
        bool operator==(const Opened&) const = default;
    };

    engine::Promise<Panel> SpawnAlarmPanel(MapObject& owner) override
    {
        ++Spawns;
        if (FailSpawns) {
            return engine::Promise<Panel>::Resolved(Panel());
        }
        if (HoldSpawns) {
            Held.emplace_back();
            return Held.back();
        }
        return MapObjectPanels::SpawnAlarmPanel(owner);
    }
    void OpenVariablePanel(MapObject& owner, const std::string& type, int page) override
    {
        Panels->push_back({owner.Id(), type, page});
    }
    void OpenNeedBuyWindow(MapObject& owner) override { Panels->push_back({owner.Id(), "NeedBuyWindow", 0}); }
    // The test's own panel of the type when it makes one, else the usual answer.
    UiPanelBase* OpenVariablePanelOf(MapObject& owner, PanelType type) override
    {
        return MakePanel ? MakePanel(owner, type) : MapObjectPanels::OpenVariablePanelOf(owner, type);
    }

    std::shared_ptr<std::vector<Opened>> Panels = std::make_shared<std::vector<Opened>>();
    bool FailSpawns = false;
    bool HoldSpawns = false;
    std::vector<engine::Promise<Panel>> Held;
    int Spawns = 0;
    std::function<UiPanelBase*(MapObject&, PanelType)> MakePanel;
};

class ProductionSceneFixture : public MapSceneFixture {
protected:
    static constexpr std::int64_t START = 1'716'400'000;
    static constexpr int FIELD = 300;
    static constexpr int WHEAT_CONTRACT = 30; // one wheat in, two out, 300 s
    static constexpr int WHEAT = 20;
    static constexpr int FIELD_ID = 5;
    static constexpr int BAKERY_ID = 6;
    // The catalogue of a mill's tests: wheat milled into flour, drop 41 giving three flour.
    static constexpr const char* FLOUR_ITEMS = R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
        "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
        "21": {"id": 21, "#id": "Flour"}}})";
    static constexpr const char* FLOUR_DROP = R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})";

    ProductionSceneFixture()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "20": {"id": 20, "#id": "Wheat"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40}})"},
            {"entity.json", R"({
                "field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2,
                    "contrs": [30], "lvls": {"1": {"slots": 1}}}},
                "production": {"200": {"id": 200, "#id": "bakery", "lvls": {"1": {"slots": 2}}}}})"}});
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        auto panels = std::make_unique<RecordingMapObjectPanels>();
        Panels = panels.get();
        MapObjectPanels::SetInstance(std::move(panels));
        Game::IsLoaded.SetValue(true);
        SetFarm(R"({"map":[[5,300,20,66,0],[6,200,27,73,0]],"objects":{"5":{"c":1},"6":{"c":2}}})");
        EXPECT_TRUE(Load(Farm()));
        // The map's load empties the loader's cache.
        AddArt("Panels/InfoBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
        AddCropArt();
        Frames(2);
    }
    ~ProductionSceneFixture() override
    {
        Game::IsLoaded.SetValue(false);
        MapObjectPanels::SetInstance(nullptr);
        AssetsManager::Create().Loader.reset();
        GameTime::Reset();
    }

    // A farm object whose production lives in its model record's component, as
    // the story islands' buildings do: a plain record, not a production building.
    static MapObject& ShowComponentProduction(int id, int entityId, UserMapObject::Cell cell, const std::string& record)
    {
        auto model = std::make_shared<UserMapObject>(id, EntityOf(entityId), &Farm());
        model->SetPosition(cell);
        model->SetLevel(model->Entity->GetLevelById(1));
        auto& production = model->AddUserMapComponent<UserMapObjectProductionComponent>();
        auto data = engine::json::FromText<ServerUserMapObject>(record);
        EXPECT_TRUE(data.has_value()) << record;
        if (data.has_value()) {
            production.Update(*data);
        }
        Farm().SetMapObject(id, model);
        MapObject* shown = Game::Map()->Factory->Create(model);
        EXPECT_NE(shown, nullptr);
        Game::Map()->AddChild(*shown);
        return *shown;
    }
    static UserMapObjectProductionComponent& ProductionOf(int id)
    {
        return *Farm()[id]->GetUserMapComponent<UserMapObjectProductionComponent>();
    }

    static void AddArt(const std::string& path, engine::Template::Builder builder)
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Template>(path, std::move(builder))));
    }
    static void AddCropArt()
    {
        AddArt("Grass/object_Wheat", [](engine::GameObject& root) {
            auto& crop = root.AddComponent<FieldAnimationController>();
            auto picture = [&root](const char* name) { return &engine::GameObject::Create(name, &root).AddComponent<engine::SpriteRenderer>(); };
            crop.stage1 = picture("stage1");
            crop.stage2 = picture("stage2");
            crop.stage3 = picture("stage3");
            crop.ready = picture("ready");
            crop.harvest = picture("harvest");
        });
    }

    // The HUD's flights onto a top layer, with the silo counter as their target.
    static std::unique_ptr<DropController> MakeHudDrops()
    {
        if (engine::Camera::Main() == nullptr) {
            engine::GameObject& eye = engine::GameObject::Create("Camera");
            eye.SetTag(engine::Camera::MainCameraTag);
            eye.AddComponent<engine::Camera>();
        }
        Game::BasePrefabs->DropItemCount = engine::Template("DropItemCount", [](engine::GameObject& root) {
            auto& view = root.AddComponent<ItemCountViewWithName>();
            view.count = &engine::GameObject::Create("count", &root).AddComponent<engine::Text>();
            view.item_name = &engine::GameObject::Create("item_name", &root).AddComponent<engine::Text>();
        });
        auto targets = std::make_shared<DropTargets>();
        engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
        engine::GameObject& layer = engine::GameObject::Create("hudTopLayer", &canvas);
        uitest::Stretch(engine::RectTransform::Ensure(layer));
        targets->hudTopLayer = &layer;
        engine::GameObject& silo = engine::GameObject::Create("SiloAndShed", &canvas);
        targets->Register("SiloAndShed", silo);
        return std::make_unique<DropController>(targets);
    }

    // Moves the game clock on and lets the one-second timers run and the
    // pictures' fades end.
    void Later(std::int64_t seconds)
    {
        _now += seconds;
        GameTime::SetDirty();
        Frames(75);
    }

    // The game commands queued, without the behaviour logs.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands = Actions();
        std::erase(commands, "fllogs");
        return commands;
    }

    static std::shared_ptr<Contract> Wheat() { return Game::Static->Contracts->Get(WHEAT_CONTRACT); }
    static void GiveWheat(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(WHEAT), count, 1); }
    static int HeldWheat() { return Game::User->Items->GetCount(WHEAT, false, 1); }

    RecordingMapObjectPanels* Panels = nullptr;

private:
    std::int64_t _now = START;
};

} // namespace test
