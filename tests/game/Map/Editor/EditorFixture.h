#pragma once
// The home farm scene with the map editor at hand: a bench (1) at (20, 66), a
// fence (2) at (24, 66) that cannot move, a rotatable storable 3 x 1 shed
// entity and a field entity that is placed again and again, both sold in the
// shop for 10 coins, and the pointer scripted by the test. Every touch
// controller the editor installs reads that pointer.

#include "game/IsoEngine/FakePointerInput.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/MapObjectTiles.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityField.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Promise.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class EditorFixture : public MapSceneFixture {
protected:
    static constexpr int SHED = 771;
    static constexpr int FIELD = 772;
    static constexpr int COINS = 1;
    static constexpr int PRICE = 10;
    static constexpr IsoCell BENCH_CELL{20, 66};
    static constexpr IsoCell FENCE_CELL{24, 66};

    EditorFixture()
    {
        // The catalogue's bench and fence take one cell each here.
        for (const int id : {BENCH, FENCE}) {
            EntityOf(id)->SetSizeX(1);
            EntityOf(id)->SetSizeY(1);
        }
        AddEntity(std::make_shared<Entity>(*EntityOf(BENCH)), SHED, "shed", "decor", {3, 1});
        AddEntity(std::make_shared<EntityField>(), FIELD, "field_wheat", "field", {1, 1});
        Game::BasePrefabs->mapObjectTiles = engine::Template("MapObjectTiles", [](engine::GameObject& root) {
            root.AddComponent<MapObjectTiles>();
        });
        MapObjectTiles::RegisterPlaceholderArt();
        SetFarm(R"({"map":[[1,100,20,66,0],[2,101,24,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Game::Map()->ViewPort->SetInput(Input);
        Game::Map()->TouchController->SetInput(Input);
        Frames(2);
    }
    ~EditorFixture() override { engine::Resources::Clear(); }

    static MapBase& Map() { return *Game::Map(); }
    static EditorController& Editor() { return *Map().Editor; }
    // The editor's touch controller, reading the test's pointer.
    MapEditorTouchController* Editing()
    {
        MapEditorTouchController* controller = Editor().TouchController.Get();
        if (controller != nullptr) {
            controller->SetInput(Input);
        }
        return controller;
    }
    static std::shared_ptr<ShopItemEntity> ShopItem(int entityId)
    {
        auto item = ShopItemEntity::FakeShopItem(entityId);
        item->Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(COINS), PRICE)};
        return item;
    }
    static void GiveCoins(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(COINS), count, Areas::FARM); }
    static int Coins() { return Game::User->Items->GetCount(COINS, false, Areas::FARM); }
    // A build from the shop tapped with no screen point, at cell when one is given.
    MapObjectEditorWrapper* Build(int entityId, IsoCell cell = {})
    {
        engine::Promise<void> menu;
        MapObjectEditorWrapper* wrapper = Editor().StartBuildFromShop(ShopItem(entityId), cell, menu, false, false);
        Editing();
        Frame();
        return wrapper;
    }
    static MapObject* Held()
    {
        MapEditorTouchController* controller = Editor().TouchController.Get();
        return controller != nullptr ? controller->HeldObject() : nullptr;
    }
    // The screen point (pointer coordinates, y down) over the middle of the cell.
    static engine::Vector2 PointerOver(IsoCell cell)
    {
        const engine::Vector2 up = Map().ScreenPointOfCell(cell).value_or(engine::Vector2{});
        return {up.x, static_cast<float>(engine::Screen::Height()) - up.y};
    }
    void LookAt(IsoCell cell)
    {
        Map().ViewPort->MoveTo(cell, 0.0f, 3.0f);
        Frame();
    }
    void Press(engine::Vector2 at)
    {
        // A controller the editor installs in this frame reads the shared pointer until Editing() hands it this one.
        engine::InputEvent move;
        move.Type = engine::InputEventType::MouseMove;
        move.Position = at;
        PointerInputState::Shared().Feed(move);
        Input.Position = at;
        Input.WentDown = true;
        Frame();
        Input.WentDown = false;
    }
    void MoveTo(engine::Vector2 at)
    {
        Input.Position = at;
        Frame();
    }
    void Release()
    {
        Input.WentUp = true;
        Frame();
        Input.WentUp = false;
    }
    // The map object commands queued, each as "action x=.. y=.. r=.." with the keys its object has.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const auto& command : Queued) {
            std::string text = command.value("action", "");
            if (text.rfind("obj", 0) != 0) {
                continue;
            }
            const auto& object = command.contains("obj") ? command["obj"] : command;
            for (const char* key : {"x", "y", "r"}) {
                if (object.contains(key)) {
                    text += std::string(" ") + key + "=" + object[key].dump();
                }
            }
            commands.push_back(text);
        }
        return commands;
    }

    FakePointerInput Input;

private:
    static void AddEntity(std::shared_ptr<Entity> entity, int id, const std::string& model, const std::string& type, IsoCell size)
    {
        const auto& bench = *EntityOf(BENCH);
        entity->Id = id;
        entity->ModelId = model;
        entity->Type = type;
        entity->Levels = bench.Levels;
        entity->Movable = true;
        entity->Storable = true;
        entity->Rotatable = true;
        entity->SetSizeX(size.x);
        entity->SetSizeY(size.y);
        (*Game::Static->Entities->All)[id] = entity;
    }
};

} // namespace test
