// The client's entry point: reads the command line, starts the engine on a
// window or headless, loads the start-up scene (whose start-up object makes
// the game) and runs the main loop.

#include "CommandLine.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Log.h"
#include "engine/core/Promise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenRunner.h"
#include "engine/io/AppFolders.h"
#include "engine/io/Settings.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/scene/SceneManager.h"

#include "BuildSettings/GameConsts.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/DesignedWaits.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/LastAnswersAtQuit.h"
#include "Platform/Mobile/Advertising/AdmobTestDevice.h"
#include "PreloaderAtlasController.h"
#include "PreloaderPictures.h"
#include "Utils/Amf/FlashUidGetter.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& reason, int status = 2)
{
    std::cerr << "farm: " << reason << '\n';
    return status;
}

// The script is read before anything starts, so that a mistake in it costs no run.
std::optional<std::vector<engine::InputScriptCommand>> ReadInputScript(const CommandLine& line)
{
    if (!line.InputScript) {
        return std::nullopt;
    }
    try {
        return engine::InputScript::Read(*line.InputScript);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(*line.InputScript + ": " + error.what());
    }
}

void RunLoop(engine::Application& application, const CommandLine& line)
{
    if (line.FixedStepMs) {
        engine::Time::SetFixedDeltaTime(static_cast<float>(*line.FixedStepMs) / 1000.0f);
        application.SetFixedStep(true);
    }
    if (line.Frames) {
        application.RunFrames(*line.Frames);
    } else if (line.Seconds) {
        application.RunFor(*line.Seconds);
    } else {
        application.Run();
    }
}

int Run(const CommandLine& line)
{
    auto script = ReadInputScript(line);
    if (line.Seed) {
        engine::Random::Seed(*line.Seed);
    }
    DesignedWaits::SetSkipped(line.NoDesignedWaits);
    int minimumLevel = static_cast<int>(line.LogLevel);
    engine::Log::AddSink([minimumLevel](engine::LogLevel level, std::string_view text) {
        if (static_cast<int>(level) >= minimumLevel) {
            std::cerr << '[' << engine::ToString(level) << "] " << text << '\n';
        }
    });
    GameConsts::SetServerEntryPoint(line.Server);
    auto folders = engine::AppFolders::Choose(line.DataDir);
    engine::Settings::Configure(folders.Persistent());
    Utils::SetDataFolder(folders.Persistent());
    FlashUidGetter::SetAppsDataFolder(folders.Persistent());
    engine::Application application;
    GameInputScriptView scriptView;
    engine::EngineHostOptions options;
    options.Renderer = line.Headless ? engine::RendererKind::Headless : engine::RendererKind::Auto;
    options.Audio = line.Headless ? engine::AudioKind::Null : engine::AudioKind::Auto;
    options.PictureRoot = folders.ReadOnlyData();
    if (line.Size) {
        options.Width = line.Size->Width;
        options.Height = line.Size->Height;
    }
    engine::EngineHost host(application, options);
    Game::AudioOutput = &host.Sound();
    // The scenes' sound channels outlive the host: once it is gone they find no output to stop.
    struct AudioOutputOfHost {
        ~AudioOutputOfHost() { Game::AudioOutput = nullptr; }
    } audioOutputOfHost;
    // The scenes' objects go before the host and the application do, once the
    // tweens have stopped: what they close finds what it uses, and the
    // animations they start on the way out are inert instead of outliving it.
    struct ScenesEndWithTheRun {
        engine::Application& Application;
        ~ScenesEndWithTheRun()
        {
            Application.Tweens().Stop();
            try {
                engine::SceneManager::Reset();
            } catch (...) {
                engine::Log::Write(engine::LogLevel::Error,
                    "The scenes did not end cleanly: " + engine::DescribeException(std::current_exception()));
            }
        }
    } scenesEndWithTheRun{application};
    // The map's gestures read the pointer state the frame's input builds.
    engine::Disposable pointerFeed =
        host.OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    const engine::InputScriptPlayer* player = script ? &host.PlayInputScript(std::move(*script), scriptView) : nullptr;
    // No limit on the whole download, since a bundle can be large: the transport's
    // connect time-out and stall detection end a server that stops answering.
    AssetsManager::Configure(folders, [&host](const std::string& url) { return host.Network().HttpClient().Get(url, 0); });
    PreloaderAtlasController::SetPersistentFolder(folders.Persistent());
    PreloaderAtlasController::SetPictures(std::make_shared<PreloaderPictures>());
    // The AdMob partner registers this machine as a test device, which AdMob serves test adverts.
    AdmobTestDevice::Serve();
    // The start-up object of the first scene makes the game, which loads
    // against the server given by --server.
    GameScenes::Register(std::make_shared<GameServices>(host.Network(), folders.Persistent()));
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    RunLoop(application, line);
    // The picture is what the run ended on, before the frames of the wait below.
    const bool screenshotSaved = !line.Screenshot || host.Screen().SaveScreenshot(*line.Screenshot);
    LastAnswersAtQuit::Wait(application, Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr);
    if (Game* game = Game::Instance()) {
        game->OnApplicationQuit();
    }
    engine::Settings::Instance().Save();
    if (!screenshotSaved) {
        return Fail("could not write the screenshot " + *line.Screenshot);
    }
    if (player != nullptr && !player->IsFinished()) {
        return Fail(*line.InputScript + ": " + player->Unfinished(), 1);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        return Fail(error + "\n" + CommandLine::Usage());
    }
    if (line->Help) {
        std::cout << CommandLine::Usage() << '\n';
        return 0;
    }
    try {
        return Run(*line);
    } catch (const std::exception& exception) {
        return Fail(exception.what());
    }
}
