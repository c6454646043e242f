#pragma once
// The client in the benchmark's own process, started as the executable starts
// it (headless, every frame painted, at a given frame size) against a development server on the
// sample data, and played with an input script until it ends: what the
// benchmark then times is the frame a player sees. The designed waits are
// skipped, so that the start costs the test suite little. One at a time.

#include "LocalDevServer.h"

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/DesignedWaits.h"
#include "GameInputScriptView.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Network/Queries/Files/FileLoader.h"
#include "PreloaderAtlasController.h"
#include "PreloaderPictures.h"
#include "Utils/Amf/FlashUidGetter.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Log.h"
#include "engine/core/TweenRunner.h"
#include "engine/io/AppFolders.h"
#include "engine/io/Settings.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/scene/SceneManager.h"

#include "tests/support/GameRunEnd.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

class InProcessFarm {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Plays `script` from the start; throws as Play.
    InProcessFarm(int width, int height, const std::string& script)
        : _folders(_server.Folder() / "client", _server.Folder() / "client" / "cache",
              engine::AppFolders::RepositoryData())
    {
        static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
        (void)quiet;
        DesignedWaits::SetSkipped(true);
        FileLoader::Free();
        GameConsts::SetServerEntryPoint(_server.Url());
        engine::Settings::Configure(_folders.Persistent());
        Utils::SetDataFolder(_folders.Persistent());
        FlashUidGetter::SetAppsDataFolder(_folders.Persistent());
        engine::EngineHostOptions options;
        options.Renderer = engine::RendererKind::Headless;
        options.Audio = engine::AudioKind::Null;
        options.PictureRoot = _folders.ReadOnlyData();
        options.Width = width;
        options.Height = height;
        options.PaintEveryFrame = true;
        _host = std::make_unique<engine::EngineHost>(_application, options);
        _pointerFeed =
            _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        AssetsManager::Configure(_folders, [this](const std::string& url) { return _host->Network().HttpClient().Get(url, 0); });
        PreloaderAtlasController::SetPersistentFolder(_folders.Persistent());
        PreloaderAtlasController::SetPictures(std::make_shared<PreloaderPictures>());
        GameScenes::Register(std::make_shared<GameServices>(_host->Network(), _folders.Persistent()));
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
        Play(script);
    }

    ~InProcessFarm()
    {
        _application.Tweens().Stop();
        test::EndGameRun();
        DesignedWaits::SetSkipped(false);
    }

    InProcessFarm(const InProcessFarm&) = delete;
    InProcessFarm& operator=(const InProcessFarm&) = delete;

    // One whole frame: input, network, the scene's update, the drawing of the scene and the UI.
    void Frame() { _application.Step(FRAME); }

    const engine::Renderer& Screen() const { return _host->Screen(); }

    // Plays the input script to its end; throws std::runtime_error when it
    // fails or does not end within a minute of game time.
    void Play(const std::string& script)
    {
        _script = &_host->PlayInputScript(engine::InputScript::Parse(script), _view);
        for (int frame = 0; frame < SCRIPT_FRAMES && !_script->IsFinished(); ++frame) {
            Frame();
        }
        if (!_script->IsFinished() || _script->Error().has_value()) {
            throw std::runtime_error("the input script did not end: " + _script->Error().value_or(_script->Unfinished()));
        }
    }

private:
    static constexpr int SCRIPT_FRAMES = 60 * 60;

    LocalDevServer _server;
    engine::AppFolders _folders;
    engine::Application _application;
    GameInputScriptView _view;
    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointerFeed;
    const engine::InputScriptPlayer* _script = nullptr;
};

} // namespace bench
