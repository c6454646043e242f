#pragma once
// Three wheat fields (ids 5, 7 and 8) and a pump house (id 3, level 1 of 2) that boosts them
// with "ticket_water" items, on a game clock the test moves, with the floating
// panels manager of the main scene and a scripted pointer. A wheat crop takes
// 300 s and costs up to 10 crystals to finish at once.

#include "game/Map/MapSceneFixture.h"
#include "game/UI/WidgetFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Utils/Util.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>

namespace test {

class ProcessPanelsFixture : public MapSceneFixture {
protected:
    static constexpr std::int64_t START = 1'716'400'000;
    static constexpr int WHEAT_CONTRACT = 30;
    static constexpr int CRYSTALS = 2;
    static constexpr int WHEAT = 20;
    static constexpr int WATER = 9;
    static constexpr int FIELD_TICKET = 11;
    static constexpr int PUMP_ID = 3;
    static constexpr int FIELD_A = 5;
    static constexpr int FIELD_B = 7;
    static constexpr int FIELD_C = 8;

    ProcessPanelsFixture()
    {
        Util::SetInput(&Pointer);
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "9": {"id": 9, "#id": "ticket_water"},
                "11": {"id": 11, "#id": "ticket_field"}, "20": {"id": 20, "#id": "Wheat"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40,
                "force_it": {"id": 2, "cnt": 10}}})"},
            {"entity.json", R"({
                "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 9, "lvls": {"1": {}, "2": {}}}},
                "field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2, "speedup": 130,
                    "ticket": 11, "ticket_count": 2, "contrs": [30], "lvls": {"1": {"slots": 1}}}}})"}});
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Game::IsLoaded.SetValue(true);
        SetFarm(R"({"map":[[3,130,40,60,0],[5,300,20,66,0],[7,300,24,66,0],[8,300,28,66,0]],
            "objects":{"5":{"c":1},"7":{"c":1},"8":{"c":1}}})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    }
    ~ProcessPanelsFixture() override
    {
        Game::IsLoaded.SetValue(false);
        Util::SetInput(nullptr);
        AssetsManager::Create().Loader.reset();
        GameTime::Reset();
    }

    static MapObjectField& FieldOf(int id) { return dynamic_cast<MapObjectField&>(Shown(id)); }
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static int Held(int item) { return Game::User->Items->GetCount(item, false, 1); }
    void Plant(int fieldId)
    {
        Give(WHEAT, 1);
        ASSERT_TRUE(FieldOf(fieldId).RunContract(Game::Static->Contracts->Get(WHEAT_CONTRACT), nullptr));
    }
    // Moves the game clock on and lets the half-second refreshes run.
    void Later(std::int64_t seconds)
    {
        _now += seconds;
        GameTime::SetDirty();
        Frames(60);
    }
    // The finger passing over a map object while a drag runs.
    static void PassOver(int id) { Game::Map()->TouchController->OnObjectMoveEvent.Invoke(&Shown(id)); }
    static void Click(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    static bool Shows(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
    // The game commands queued, without the behaviour logs.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands = Actions();
        std::erase(commands, "fllogs");
        return commands;
    }

    FloatingPanelsManager* Manager = nullptr;
    ScriptedPointer Pointer;

private:
    std::int64_t _now = START;
};

} // namespace test
