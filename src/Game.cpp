#include "Game.h"

#include "Localization/GameLocalization.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace {

// Sizes closer than this (squared distance) count as the same size.
constexpr float SAME_SIZE_EPSILON = 1e-10f;

} // namespace

Game& Game::Create()
{
    if (Game* game = Instance()) {
        return *game;
    }
    if (engine::Application::Current() == nullptr) {
        throw std::logic_error("[Game] Create needs a running application");
    }
    engine::GameObject& object = engine::GameObject::Create("Game");
    engine::SceneManager::DontDestroyOnLoad(object);
    Game& game = object.AddComponent<Game>();
    _instance = &game;
    return game;
}

Game* Game::Instance() { return _instance.Get(); }

std::optional<std::thread::id> Game::MainThread()
{
    std::thread::id thread = _mainThread.load();
    return thread == std::thread::id() ? std::nullopt : std::optional(thread);
}

std::string Game::Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters)
{
    if (!Localization) {
        return std::string(key.value_or(""));
    }
    return Localization->Localize(key, parameters);
}

void Game::ExecuteOnMainThread(std::function<void()> action)
{
    if (!action) {
        throw std::invalid_argument("[Game] ExecuteOnMainThread needs an action");
    }
    if (IsMainThread()) {
        action();
        return;
    }
    Append(std::move(action));
}

void Game::ExecuteOnUpdate(std::function<void()> action)
{
    if (!action) {
        throw std::invalid_argument("[Game] ExecuteOnUpdate needs an action");
    }
    Append(std::move(action));
}

void Game::Awake()
{
    _mainThread = std::this_thread::get_id();
    if (engine::Application* application = engine::Application::Current()) {
        _frameHook = application->AddHook(engine::FramePhase::MainThreadQueue, [this] { OnFrame(); });
    }
}

void Game::OnDestroy()
{
    _frameHook.Dispose();
    _mainThread = std::thread::id();
}

void Game::OnFrame()
{
    CheckScreenSize();
    DrainMainThreadActions();
}

void Game::CheckScreenSize()
{
    engine::Vector2 size(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    if ((size - _lastScreenSize).SqrMagnitude() < SAME_SIZE_EPSILON) {
        return;
    }
    _lastScreenSize = size;
    Utils::NextFrame().Done([] {
        if (OnResize.HasHandlers()) {
            OnResize.Invoke();
        }
    });
}

bool Game::IsMainThread() { return std::this_thread::get_id() == _mainThread.load(); }

void Game::Append(std::function<void()> action)
{
    std::lock_guard lock(_mainThreadLock);
    _mainThreadActions.push_back(std::move(action));
}

void Game::DrainMainThreadActions()
{
    std::lock_guard lock(_mainThreadLock);
    while (!_mainThreadActions.empty()) {
        std::function<void()> action = std::move(_mainThreadActions.front());
        _mainThreadActions.pop_front();
        action();
    }
}
