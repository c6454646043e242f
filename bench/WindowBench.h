#pragma once
// A headless game for the window benchmarks: a stepped main loop driving the
// scene, the game and its event controller, and, once the caller has set up
// its catalogue and player, a window controller on a canvas of a phone's size.

#include "Events/EventController.h"
#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/io/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <string>

namespace bench {

class WindowBench {
public:
    // `settingsFolder` names the bench's own folder under the temporary one.
    explicit WindowBench(const std::string& settingsFolder)
    {
        engine::Screen::SetSize(1280, 720);
        engine::Settings::Configure(std::filesystem::temp_directory_path() / settingsFolder);
        engine::SceneManager::Reset();
        _hooks.Add(_application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::LateUpdate, [] { engine::SceneManager::LateUpdate(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); }));
        Utils::setMainContainer(&_host);
        Game::Create();
        EventController::Create();
    }
    ~WindowBench()
    {
        _hooks.Dispose();
        Utils::setMainContainer(nullptr);
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    void MakeWindows()
    {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas).SetSizeDelta({1280, 720});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& windows = engine::GameObject::Create("Windows", &canvas);
        engine::RectTransform::Ensure(windows).SetAnchors({0, 0}, {1, 1});
        Windows = &windows.AddComponent<WindowsController>();
        Frame();
    }
    void Frame() { _application.Step(1.0f / 60.0f); }
    // Closes every window and lets the closings play out.
    void CloseAll()
    {
        Windows->CloseAllScreens();
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
    }

    WindowsController* Windows = nullptr;

private:
    engine::Application _application;
    engine::RoutineRunner _host{_application};
    engine::CompositeDisposable _hooks;
};

} // namespace bench
