#pragma once
// The home farm scene of the map fixture inside a started game: the game's
// window stack, floating panels and tutorial controller (the one the start
// check uses) are there, so a tutorial started through the controller hears
// windows and panels open as in the game. The load itself is scripted.

#include "game/GameStartFixture.h"
#include "game/Map/MapSceneFixture.h"

#include "Tutors/AbstractTutor.h"
#include "Tutors/TutorController.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace test {

template <class Base = MapSceneFixture>
class TutorMapFixture : public Base {
protected:
    TutorMapFixture()
        : _folder(std::filesystem::temp_directory_path() / ("tutor-map-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_folder);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Panels = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
        // The game makes its own loader and checks; the map's stay.
        const std::shared_ptr<MapLoader> loader = Game::MapLoader;
        const std::shared_ptr<GameChecks> checks = Game::Checks;
        // The catalogue's bare game gives way to one made with its services.
        if (Game* bare = Game::Instance()) {
            engine::Object::DestroyImmediate(&bare->GetGameObject());
        }
        Game::Create(std::make_shared<RecordingServices>(_poller, _folder, _journal));
        Game::MapLoader = loader;
        Game::Checks = checks;
        // No server window queue: the tutorials' wait for it is over at once.
        Game::ServerWindowsController.reset();
        this->Frames(5);
        Tutor = Game::Tutor();
    }

    ~TutorMapFixture() override
    {
        AbstractTutor::FreeAllTutors();
        if (Game::GameLogger != nullptr) {
            Game::GameLogger->StopLogging();
            Game::GameLogger->RemoveListeners();
            Game::GameLogger.reset();
        }
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    WindowsController* Windows = nullptr;
    FloatingPanelsManager* Panels = nullptr;
    TutorController* Tutor = nullptr;

private:
    std::filesystem::path _folder;
    engine::NetworkPoller _poller;
    Journal _journal;
};

} // namespace test
