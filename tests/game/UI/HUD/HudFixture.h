/*
 * Builds the player's catalogue and a bare HUD scene for the HUD tests, and clears the global
 * parts of it afterwards. The constructor loads the data, creates the canvas with the HUD and its
 * layers, and publishes the HUD through Game::HUD. It does not call HudInit, so a test can first
 * set counts and user data and then build the content. From there tests change counts with
 * SetCount, let time pass with Frame or Seconds and read the labels. Tests with reward flights
 * also call MakeFlightViews.
 */
#pragma once
// A signed-in player with coins, crystals, experience, the farmer-pass tokens
// and the panda cookies in the catalogue, on a stepped main loop with an
// 800 x 600 canvas and a HUD whose top layer the counters lift themselves to.

#include "game/User/PlayerFixture.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/HUD/HUD.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>

namespace test {

class HudFixture : public PlayerFixture {
protected:
    // These ids have to match the catalogue loaded in the constructor: FP_TOKEN, for one, is the
    // entry with id 10. An id without an entry there has no item to look up.
    static constexpr int FP_TOKEN = 10;
    static constexpr int FP_DOUBLE_TOKEN = 11;
    static constexpr int FP_CAR = 12;
    static constexpr int FP_TRAIN = 13;
    static constexpr int PANDA_1 = 20;
    static constexpr int PANDA_3 = 22;
    static constexpr int ESTATE_MONEY = 30;
    static constexpr int STORY_ENERGY = 40;

    HudFixture()
    {
        // Loaded before anything else, as the level set just below is looked up in this data.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "4": {"id": 4, "#id": "Egg"},
                "10": {"id": 10, "#id": "FarmerToken"},
                "11": {"id": 11, "#id": "FarmerDoubleToken"},
                "12": {"id": 12, "#id": "FarmerCarOrder"},
                "13": {"id": 13, "#id": "FarmerTrain"},
                "20": {"id": 20, "#id": "panda_item_1"},
                "21": {"id": 21, "#id": "panda_item_2"},
                "22": {"id": 22, "#id": "panda_item_3"},
                "30": {"id": 30, "#id": "estate_money"},
                "40": {"id": 40, "#id": "island_add_energy"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 1000}, "2": {"id": 2, "exp": 2000}})"}});
        Game::User->Level = Game::Static->GameLevels->Get(1);
        engine::Screen::SetSize(800, 600);
        // Cleared on the way in as well as in the destructor, so a test neither finds what an
        // earlier one put there nor leaves its own behind.
        engine::Resources::Clear();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        Canvas = &engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(*Canvas);
        engine::GameObject& hudObject = engine::GameObject::Create("HUD", Canvas);
        engine::RectTransform::Ensure(hudObject);
        Hud = &hudObject.AddComponent<HUD>();
        // Both layers are assigned by hand, and before any HudInit, since the counters lift
        // themselves to the top layer when the content is built.
        Hud->hudTopLayer = &engine::GameObject::Create("hudTopLayer", &hudObject);
        Hud->hudTopLayerNotSafe = &engine::GameObject::Create("hudTopLayerNotSafe", &hudObject);
        ContentNode = &engine::GameObject::Create("Content", &hudObject);
        Game::HUD = Hud;
    }

    ~HudFixture() override
    {
        // These globals would otherwise carry this test's scene objects into the next test.
        Game::BasePrefabs = {};
        Game::HUD = {};
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
    }

    // A main camera and the shared prefabs with the flying count's template,
    // so that reward flights make their views.
    static void MakeFlightViews()
    {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        // The tag is what marks this camera as the main one.
        eye.SetTag(engine::Camera::MainCameraTag);
        eye.AddComponent<engine::Camera>();
        BasePrefabs& basePrefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        // The template needs both labels wired here, because a component added in code starts
        // without its references.
        basePrefabs.DropItemCount = engine::Template("DropItemCount", [](engine::GameObject& root) {
            auto& view = root.AddComponent<ItemCountViewWithName>();
            view.count = &engine::GameObject::Create("count", &root).AddComponent<engine::Text>();
            view.item_name = &engine::GameObject::Create("item_name", &root).AddComponent<engine::Text>();
        });
        Game::BasePrefabs = &basePrefabs;
    }

    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    // The item is dereferenced unchecked, so the id has to be in the catalogue. The 1 between item
    // and count is the same one that tests pass when they read a count back.
    static void SetCount(int id, int count) { Items().Set(*ItemOf(id), 1, count); }
    // Rounded to the nearest whole frame: a quotient that comes out as 17.999 gives 18 frames,
    // where a plain cast would cut it to 17.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    // A counter of type T in the content, with its label "text".
    template <class T>
    T& MakeCounter(const char* name)
    {
        engine::GameObject& object = engine::GameObject::Create(name, ContentNode);
        engine::RectTransform::Ensure(object);
        T& counter = object.AddComponent<T>();
        // T needs a public textField. It is set only after AddComponent has returned, so the
        // counter has no label while it is being added.
        counter.textField = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
        return counter;
    }

    // An unset label reads as an empty string, so a missing one fails a comparison instead of
    // crashing the test.
    static std::string Label(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : std::string(); }

    // Plain pointers into the scene. The fixture does not delete what they point to, and they mean
    // nothing once the scene is gone.
    engine::GameObject* Canvas = nullptr;
    engine::GameObject* ContentNode = nullptr;
    HUD* Hud = nullptr;
};

} // namespace test
