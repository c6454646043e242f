#pragma once
// A run window on a plain root, for playing a submarine run headless: the
// window builds its play area (view, scroll container, boundaries, catapult,
// player and items containers, one template per item kind) and the host adds
// patterns. The world's x is the screen's: the view covers 0 … 1920 by 0 … 1080.

#include "game/Network/Queries/ScriptedTransport.h"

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
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/FixedSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace submarinetest {

using PatternItem = SubmarineGameLayout::PatternItem;

// An item of a kind of the test's own, 60 x 60 with a box of the same size.
template <class T>
engine::Template ItemTemplate(const std::string& path, engine::Color color)
{
    return engine::Template(path, [color](engine::GameObject& root) {
        SubmarineGameLayout::Rect(root, {0, 0}, {60, 60});
        root.AddComponent<engine::Image>().SetColor(color);
        auto& box = root.AddComponent<engine::BoxCollider2D>();
        box.SetSize({60, 60});
        root.AddComponent<T>().SetCollisionBounds(&box);
    });
}

class SubmarineRunHost : public ::testing::Test {
protected:
    static constexpr engine::Vector2 SCREEN = SubmarineGameLayout::SCREEN;
    static constexpr float START_Y = SubmarineGameLayout::START_Y;
    static constexpr float TOP_Y = SubmarineGameLayout::TOP_Y;
    static constexpr float BOTTOM_Y = SubmarineGameLayout::BOTTOM_Y;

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
        _serverPoll.Dispose();
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
        if (_usesServer) {
            Game::Network.reset();
            Game::ServerDataUpdater.reset();
            Game::User.reset();
            Game::Social.reset();
            Game::IsLoaded.SetValue(false);
        }
    }

    // A game server that answers every command with an empty record, and a
    // window stack over the run window, for the run's end: its result goes
    // over the wire and the end and exit windows open from their templates.
    void UseServer()
    {
        _usesServer = true;
        Game::Create();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u42";
        Game::User->RegisterData->AuthKey = "secret-auth";
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = "gpg";
        Game::IsLoaded.SetValue(true);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Server.SetDefault({200, R"({"responses": [{}]})"});
        _serverPoll = App.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Window->Controller = Windows;
        SubmarineGameWindow::Instance = Window;
    }

    // The game commands named `action` that reached the server, in order.
    std::vector<engine::json::Value> Sent(const std::string& action) const
    {
        std::vector<engine::json::Value> found;
        for (const auto& request : Server.Requests()) {
            const auto body = engine::json::Value::parse(request.Body.substr(32), nullptr, false);
            const auto commands = body.contains("requests") ? body["requests"] : engine::json::Value::array({body});
            for (const auto& command : commands) {
                if (command.value("action", "") == action) {
                    found.push_back(command);
                }
            }
        }
        return found;
    }

    test::ScriptedTransport Server;
    WindowsController* Windows = nullptr;

    void AddPattern(std::int32_t id, float width, bool bottom, const std::vector<PatternItem>& items)
    {
        Window->Layout.AddPattern(id, width, bottom, items);
    }

    // Both rows get the window's own patterns unless the test gave its own.
    void Init()
    {
        if (Controller->_gamePatterns.empty()) {
            AddPattern(1, 800, false, {{"coin", {100, START_Y}}, {"coin", {300, START_Y}}});
        }
        Window->Layout.AddDefaultPatterns();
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

    engine::Template& TemplateOf(const std::string& type) { return Window->Layout.TemplateOf(type); }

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
    bool _usesServer = false;
    engine::Disposable _serverPoll;

    void BuildLayout()
    {
        engine::GameObject& root = engine::GameObject::Create("SubmarineGameWindow");
        SubmarineGameLayout::Rect(root, {0, 0}, SCREEN, {0, 0});
        root.AddComponent<engine::Image>().SetColor({0.1f, 0.35f, 0.55f, 1});
        Window = &root.AddComponent<SubmarineGameWindow>();
        for (auto [name, x] : {std::pair{"CollectCoin", 80.0f}, std::pair{"CollectBattery", 200.0f}}) {
            engine::GameObject& target = engine::GameObject::Create(name, &root);
            (std::string(name) == "CollectCoin" ? Window->CollectCoin : Window->CollectBattery)
                = &SubmarineGameLayout::Rect(target, {x, 1020}, {60, 60});
        }
        const SubmarineGameLayout& layout = Window->Layout;
        Controller = layout.Controller;
        View = layout.View;
        Items = layout.Items;
        Pool = layout.Pool;
        PlayerContainer = layout.PlayerContainer;
        Figure = layout.Figure;
        Catapult = layout.Catapult;
        Back = layout.Back;
        Templates = layout.Templates;
    }
};

} // namespace submarinetest
