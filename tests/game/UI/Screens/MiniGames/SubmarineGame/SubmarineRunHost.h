#pragma once
// A run window's least layout built in code, for playing a submarine run
// headless: the view with its scroll container, boundaries, catapult, player
// container and items container, one template per item kind and a few
// patterns. The world's x is the screen's: the view covers 0 … 1920 by 0 … 1080.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameAbstractPart.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBattery.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoost.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoostHelperItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameCoin.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameFish.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyser.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyserBubble.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemRandom.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/FixedSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace submarinetest {

inline engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size,
    engine::Vector2 pivot = {0.5f, 0.5f})
{
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

inline engine::GameObject& Block(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
    engine::Vector2 size, engine::Color color, engine::Vector2 pivot = {0.5f, 0.5f})
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    Rect(object, position, size, pivot);
    object.AddComponent<engine::Image>().SetColor(color);
    return object;
}

// An item of kind T, 60 x 60 with a box of the same size.
template <class T>
engine::Template ItemTemplate(const std::string& path, engine::Color color, std::function<void(engine::GameObject&, T&)> more = nullptr)
{
    return engine::Template(path, [color, more](engine::GameObject& root) {
        Rect(root, {0, 0}, {60, 60});
        root.AddComponent<engine::Image>().SetColor(color);
        auto& box = root.AddComponent<engine::BoxCollider2D>();
        box.SetSize({60, 60});
        T& item = root.AddComponent<T>();
        item.SetCollisionBounds(&box);
        if (more) {
            more(root, item);
        }
    });
}

struct PatternItem {
    std::string Type;
    engine::Vector2 At;
};

class SubmarineRunHost : public ::testing::Test {
protected:
    static constexpr engine::Vector2 SCREEN{1920, 1080};
    static constexpr float START_Y = 540;
    static constexpr float TOP_Y = 1000;
    static constexpr float BOTTOM_Y = 40;

    SubmarineRunHost()
    {
        engine::Random::Seed(20270101);
        engine::Time::Reset();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(static_cast<int>(SCREEN.x), static_cast<int>(SCREEN.y));
        Config = std::make_shared<SubmarineGameConfig>();
        Map = std::make_shared<SubmarineGameMap>();
        BuildLayout();
    }

    // A fresh layout, config and map, as for a new run window.
    void StartOver()
    {
        engine::SceneManager::Reset();
        Config = std::make_shared<SubmarineGameConfig>();
        Map = std::make_shared<SubmarineGameMap>();
        BuildLayout();
    }

    ~SubmarineRunHost() override
    {
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }

    // The pattern templates: id, width, bottom row, its items.
    void AddPattern(std::int32_t id, float width, bool bottom, const std::vector<PatternItem>& items)
    {
        engine::GameObject& object = engine::GameObject::Create("pattern_" + std::to_string(id), Templates);
        Rect(object, {0, 0}, {width, 400}, {0, 0});
        auto& pattern = object.AddComponent<SubmarineGameItemsPattern>();
        pattern.Id = id;
        for (const PatternItem& item : items) {
            engine::GameObject& placed = TemplateOf(item.Type).Instantiate(&object);
            placed.GetTransform().SetLocalPosition({item.At.x, item.At.y, 0});
        }
        (bottom ? Controller->_bottomGamePatterns : Controller->_gamePatterns).push_back(&pattern);
    }

    // Both rows get a plain pattern 1 unless the test gave its own.
    void Init()
    {
        if (Controller->_gamePatterns.empty()) {
            AddPattern(1, 800, false, {{"coin", {100, START_Y}}, {"coin", {300, START_Y}}});
        }
        if (Controller->_bottomGamePatterns.empty()) {
            for (std::int32_t id = 1; id <= 3; ++id) {
                AddPattern(id, 600, true, {{"coin", {100, 120}}});
            }
        }
        Controller->Init(*Window, Map, Config);
    }

    // A drag towards the left drawing `draw` of the piston, and down by
    // `angle` degrees below the horizontal.
    void Aim(double angleDegrees, double draw)
    {
        engine::PointerEventData start;
        start.Position = {1200, 600};
        Controller->OnBeginDrag(start);
        const double dx = -108 * draw;
        const double dy = dx * std::tan(angleDegrees * 3.14159265358979323846 / 180.0);
        engine::PointerEventData move = start;
        move.Position = {static_cast<float>(start.Position.x + dx), static_cast<float>(start.Position.y + dy)};
        Controller->OnDrag(move);
    }

    void Release() { Controller->OnEndDrag(engine::PointerEventData{}); }

    // Aimed, thrown, and the throw's promise settled: the run is launching.
    void Launch(double angleDegrees = 30, double draw = 1)
    {
        Aim(angleDegrees, draw);
        Release();
        Tick(0.06f);
    }

    // Frames of real time for the tweens and waits, no physics step.
    void Tick(float seconds, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            App.Step(seconds);
            engine::SceneManager::EndOfFrame();
        }
    }

    void Steps(int count)
    {
        engine::FixedSteps::Run(count);
        engine::SceneManager::EndOfFrame();
    }

    engine::Template& TemplateOf(const std::string& type)
    {
        for (auto& entry : Controller->_gameItems) {
            if (entry.ItemType == type) {
                return entry.Template;
            }
        }
        throw std::invalid_argument("no template of " + type);
    }

    // Puts the figure's world centre at (x, y).
    void PlaceFigure(float x, float y)
    {
        Figure->GetTransform().SetPosition({x, y, 0});
    }

    engine::Application App;
    std::shared_ptr<SubmarineGameConfig> Config;
    std::shared_ptr<SubmarineGameMap> Map;
    SubmarineGameWindow* Window = nullptr;
    SubmarineGameController* Controller = nullptr;
    SubmarineGameView* View = nullptr;
    SubmarineGameItemsContainer* Items = nullptr;
    SubmarineGameItemsPool* Pool = nullptr;
    SubmarineGamePlayerContainer* PlayerContainer = nullptr;
    SubmarineGamePlayer* Figure = nullptr;
    SubmarineGameCatapult* Catapult = nullptr;
    SubmarineGameBackContainer* Back = nullptr;
    engine::GameObject* Templates = nullptr;

private:
    void BuildLayout()
    {
        engine::GameObject& root = Block("SubmarineGameWindow", nullptr, {0, 0}, SCREEN, {0.1f, 0.35f, 0.55f, 1}, {0, 0});
        Window = &root.AddComponent<SubmarineGameWindow>();
        Window->CollectCoin = &Rect(Block("CollectCoin", &root, {80, 1020}, {60, 60}, {0.95f, 0.8f, 0.2f, 1}), {80, 1020}, {60, 60});
        Window->CollectBattery = &Rect(Block("CollectBattery", &root, {200, 1020}, {60, 60}, {0.3f, 0.9f, 0.4f, 1}), {200, 1020}, {60, 60});

        engine::GameObject& viewObject = engine::GameObject::Create("GameView", &root);
        Rect(viewObject, {0, 0}, SCREEN, {0, 0});
        View = &viewObject.AddComponent<SubmarineGameView>();
        engine::GameObject& controllerObject = engine::GameObject::Create("Controller", &root);
        Controller = &controllerObject.AddComponent<SubmarineGameController>();
        Controller->_gameView = View;
        View->_controller = Controller;

        engine::GameObject& scroll = engine::GameObject::Create("scrollContainer", &viewObject);
        View->_scrollContainer = &Rect(scroll, {0, 0}, {0, 0}, {0, 0});

        BuildBackground(scroll);
        BuildCatapult(scroll);
        BuildPlayer(scroll);

        engine::GameObject& itemsObject = engine::GameObject::Create("itemsContainer", &scroll);
        Rect(itemsObject, {0, 0}, {0, 0}, {0, 0});
        Items = &itemsObject.AddComponent<SubmarineGameItemsContainer>();
        Items->_gameView = View;
        View->_itemsContainer = Items;
        engine::GameObject& poolObject = engine::GameObject::Create("itemsPool", &root);
        Rect(poolObject, {-500, -500}, {0, 0});
        Pool = &poolObject.AddComponent<SubmarineGameItemsPool>();
        Items->_itemsPool = Pool;

        Templates = &engine::GameObject::Create("templateContainer", &root);
        Templates->SetActive(false);
        Controller->_templateContainer = Templates;
        BuildItemTemplates();
    }

    void BuildBackground(engine::GameObject& scroll)
    {
        engine::GameObject& backObject = engine::GameObject::Create("backContainer", &scroll);
        Rect(backObject, {0, 0}, {0, 0}, {0, 0});
        Back = &backObject.AddComponent<SubmarineGameBackContainer>();
        Back->_gameView = View;
        View->_backContainer = Back;
        Back->_back = &Rect(Block("back", &backObject, {0, 0}, SCREEN, {0.05f, 0.25f, 0.45f, 1}, {0, 0}), {0, 0}, SCREEN, {0, 0});
        auto layer = [&](const std::string& name, float y, float height, engine::Color color) {
            engine::GameObject& row = engine::GameObject::Create(name, &backObject);
            auto& rect = Rect(row, {0, y}, {0, 0}, {0, 0});
            for (int i = 0; i < 4; ++i) {
                Block(name + "_tile" + std::to_string(i), &row, {i * 700.0f, 0}, {700, height},
                    engine::Color{color.r + 0.05f * static_cast<float>(i % 2), color.g, color.b, 1}, {0, 0});
            }
            return &rect;
        };
        Back->_layer_0 = layer("layer_0", 0, 60, {0.75f, 0.65f, 0.4f, 1});
        Back->_waterLine = &Rect(Block("waterLine", &backObject, {0, TOP_Y}, {1920, 80}, {0.6f, 0.85f, 1, 1}, {0, 0}), {0, TOP_Y}, {1920, 80}, {0, 0});
        Back->_layer_1 = layer("layer_1", 60, 120, {0.2f, 0.45f, 0.4f, 1});
        Back->_layer_2 = layer("layer_2", 180, 80, {0.15f, 0.35f, 0.35f, 1});
        engine::GameObject& colliders = engine::GameObject::Create("Colliders", &backObject);
        Back->_Colliders = &Rect(colliders, {0, 0}, {0, 0}, {0, 0});
        engine::GameObject& top = engine::GameObject::Create("topBoxCollider", &colliders);
        Rect(top, {960, TOP_Y + 40}, {1920, 80});
        Back->_topBoxCollider = &top.AddComponent<engine::BoxCollider2D>();
        Back->_topBoxCollider->SetSize({10, 80});
        engine::GameObject& bottom = engine::GameObject::Create("crashBoxCollider", &colliders);
        Rect(bottom, {960, BOTTOM_Y / 2}, {1920, BOTTOM_Y});
        Back->_crashBoxCollider = &bottom.AddComponent<engine::BoxCollider2D>();
        Back->_crashBoxCollider->SetSize({10, BOTTOM_Y});
        Back->CollectLayers();
    }

    void BuildCatapult(engine::GameObject& scroll)
    {
        engine::GameObject& object = engine::GameObject::Create("catapult", &scroll);
        Rect(object, {0, START_Y - 120}, {200, 120}, {0.5f, 0.5f});
        Catapult = &object.AddComponent<SubmarineGameCatapult>();
        Catapult->_gameView = View;
        View->_catapult = Catapult;
        for (int level = 1; level <= 3; ++level) {
            Catapult->_stoyki.push_back(&Block("stoyka" + std::to_string(level), &object, {0, -40}, {60.0f + 20 * level, 80}, {0.4f, 0.3f, 0.2f, 1}));
            Catapult->_dula.push_back(&Block("dulo" + std::to_string(level), &object, {0, 20}, {140, 30}, {0.5f, 0.5f, 0.55f, 1}));
        }
        engine::GameObject& topPart = Block("top", &object, {0, 60}, {160, 20}, {0.6f, 0.4f, 0.2f, 1});
        Catapult->_topObject = &topPart.GetTransform();
        Catapult->_piston = &Rect(Block("piston", &topPart, {-80, 0}, {192, 16}, {0.8f, 0.8f, 0.8f, 1}, {1, 0.5f}), {-80, 0}, {192, 16}, {1, 0.5f});
        engine::GameObject& dots = engine::GameObject::Create("dotTraceContainer", &object);
        Rect(dots, {0, 120}, {0, 0});
        dots.AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 12; ++i) {
            Block("dot" + std::to_string(i), &dots, {0, 0}, {10, 10}, {1, 1, 1, 1});
        }
        Catapult->_dotTraceContainer = &dots;
    }

    void BuildPlayer(engine::GameObject& scroll)
    {
        engine::GameObject& shadow = Block("shadow", &scroll, {0, BOTTOM_Y + 20}, {60, 12}, {0, 0, 0, 0.5f});
        engine::GameObject& containerObject = engine::GameObject::Create("playerContainer", &scroll);
        Rect(containerObject, {0, 0}, {0, 0}, {0, 0});
        PlayerContainer = &containerObject.AddComponent<SubmarineGamePlayerContainer>();
        PlayerContainer->_gameView = View;
        View->_playerContainer = PlayerContainer;
        PlayerContainer->_shadow = &engine::RectTransform::Ensure(shadow);
        engine::GameObject& figureObject = Block("player", &containerObject, {0, START_Y}, {200, 100}, {0.95f, 0.75f, 0.1f, 1});
        Figure = &figureObject.AddComponent<SubmarineGamePlayer>();
        Figure->_normalBoxCollider = &figureObject.AddComponent<engine::BoxCollider2D>();
        Figure->_normalBoxCollider->SetSize({200, 100});
        // Plain transforms: the boxes sit on their objects' centres.
        engine::GameObject& upgraded = engine::GameObject::Create("upgradedBox", &figureObject);
        Figure->_upgradedBoxCollider = &upgraded.AddComponent<engine::BoxCollider2D>();
        Figure->_upgradedBoxCollider->SetSize({240, 120});
        PlayerContainer->_player = Figure;
        PlayerContainer->_splashAnimIn = &Block("splashIn", &scroll, {0, 0}, {120, 60}, {1, 1, 1, 0.8f});
        PlayerContainer->_splashAnimOut = &Block("splashOut", &scroll, {0, 0}, {120, 60}, {0.9f, 0.95f, 1, 0.8f});
        PlayerContainer->_splashAnimIn->SetActive(false);
        PlayerContainer->_splashAnimOut->SetActive(false);
    }

    void BuildItemTemplates()
    {
        auto& items = Controller->_gameItems;
        items.push_back({"coin", ItemTemplate<SubmarineGameCoin>("Items/coin", {1, 0.85f, 0.1f, 1})});
        items.push_back({"battery", ItemTemplate<SubmarineGameBattery>("Items/battery", {0.2f, 0.9f, 0.3f, 1})});
        items.push_back({"part_1", ItemTemplate<SubmarineGamePart1>("Items/part_1", {0.7f, 0.7f, 0.75f, 1})});
        items.push_back({"part_2", ItemTemplate<SubmarineGamePart2>("Items/part_2", {0.6f, 0.6f, 0.7f, 1})});
        items.push_back({"part_3", ItemTemplate<SubmarineGamePart3>("Items/part_3", {0.5f, 0.5f, 0.65f, 1})});
        items.push_back({"rand", ItemTemplate<SubmarineGameItemRandom>("Items/rand", {1, 1, 1, 1})});
        items.push_back({"rand_2", ItemTemplate<SubmarineGameItemRandom2>("Items/rand_2", {1, 1, 1, 1})});
        items.push_back({"bonus", ItemTemplate<SubmarineGameBonus>("Items/bonus", {0.3f, 1, 0.8f, 1})});
        items.push_back({"boost", ItemTemplate<SubmarineGameBoost>("Items/boost", {0.9f, 0.2f, 0.9f, 1},
                                      [](engine::GameObject& root, SubmarineGameBoost& boost) {
                                          engine::GameObject& area = engine::GameObject::Create("affectCollider", &root);
                                          boost._affectCollider = &area.AddComponent<engine::CircleCollider2D>();
                                      })});
        items.push_back({"fish", ItemTemplate<SubmarineGameFish>("Items/fish", {1, 0.5f, 0.3f, 1},
                                     [](engine::GameObject& root, SubmarineGameFish& fish) {
                                         for (int variant = 1; variant <= 2; ++variant) {
                                             engine::GameObject& shape = engine::GameObject::Create("collider" + std::to_string(variant), &root);
                                             auto& box = shape.AddComponent<engine::BoxCollider2D>();
                                             box.SetSize({variant == 1 ? 80.0f : 120.0f, 50});
                                             (variant == 1 ? fish._collider1 : fish._collider2) = &box;
                                         }
                                     })});
        items.push_back({"geyser", ItemTemplate<SubmarineGameGeyser>("Items/geyser", {0.4f, 0.8f, 1, 1},
                                       [](engine::GameObject& root, SubmarineGameGeyser& geyser) {
                                           for (int i = 0; i < 3; ++i) {
                                               engine::GameObject& bubble = Block("bubble" + std::to_string(i), &root, {0, 0}, {20, 20}, {0.8f, 0.95f, 1, 1});
                                               auto& component = bubble.AddComponent<SubmarineGameGeyserBubble>();
                                               component._geyser = &geyser;
                                               component._canvasGroup = &bubble.AddComponent<engine::CanvasGroup>();
                                               geyser._bubbles.push_back(&component);
                                           }
                                       })});
        Controller->EmptyPatternTemplate.emplace("Items/EmptyPattern", [](engine::GameObject& root) {
            Rect(root, {0, 0}, {0, 0}, {0, 0});
            root.AddComponent<SubmarineGameItemsPattern>();
        });
        Controller->BoostHelperTemplate.emplace("Items/BoostHelper", [](engine::GameObject& root) {
            Rect(root, {0, 0}, {80, 80});
            auto& badge = root.AddComponent<SubmarineGameBoostHelperItem>();
            badge._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            engine::GameObject& text = engine::GameObject::Create("text", &root);
            Rect(text, {60, 0}, {80, 40});
            badge._text = &text.AddComponent<engine::Text>();
        });
    }
};

} // namespace submarinetest
