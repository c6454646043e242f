#pragma once
// A game loop with an 800 x 600 screen, a UI event system, an overlay canvas
// and a host for the shared utilities' waits; the clock moves only by frames.

#include "game/GameLoopFixture.h"

#include "Game.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestSupport.h"

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

class SceneUiFixture : public GameLoopFixture {
protected:
    SceneUiFixture()
    {
        engine::Screen::SetSize(800, 600);
        engine::Resources::Clear();
        Utils::setMainContainer(&_host);
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        Canvas = &uitest::MakeCanvas("Canvas");
    }

    ~SceneUiFixture() override
    {
        Utils::setMainContainer(nullptr);
        engine::Resources::Clear();
        engine::Time::SetTimeScale(1);
        engine::Screen::SetSize(0, 0);
    }

    // Frames covering that many seconds of real time.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    engine::GameObject* Canvas = nullptr;

private:
    engine::RoutineRunner _host{_application};
};

// A folder of its own for the test, removed with it.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
