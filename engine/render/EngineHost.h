#pragma once
// Puts the engine's layers on one application's frame: input from the renderer
// and from a scripted run (handed to the UI's event system too, and focus,
// background and memory events to ApplicationEvents), network polling (transfers
// also move on while the loop waits between frames), the scene's update, late update and
// deferred destroys, and a drawn frame of the scene and the UI; the render
// settings reach the renderer as they change. The executable and the
// integration tests make one; unit tests of a single layer do not need it.

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/io/NetworkPoller.h"
#include "engine/render/Audio.h"
#include "engine/render/IInputScriptView.h"
#include "engine/render/InputEvent.h"
#include "engine/render/InputScriptCommand.h"
#include "engine/render/InputScriptPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

struct EngineHostOptions {
    RendererKind Renderer = RendererKind::Auto;
    AudioKind Audio = AudioKind::Auto;
    int Width = 1280;
    int Height = 720;
    std::string Title = "Farm";
    std::filesystem::path PictureRoot;
    Color Background = Color::FromBytes(0x5a, 0x8f, 0x3c);
    // An off-screen frame is painted only when it is read, unless this asks for
    // every frame to be painted as a window's is (to time the frame a player sees).
    bool PaintEveryFrame = false;
};

class EngineHost {
public:
    // Throws std::runtime_error when no renderer can start.
    EngineHost(Application& application, const EngineHostOptions& options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    Application& App() { return _application; }
    Renderer& Screen() { return *_renderer; }
    Audio& Sound() { return *_audio; }
    NetworkPoller& Network() { return _network; }

    // Plays the script from the next frame on, each frame just before input is
    // polled, in game time; its events join the platform's. The view must
    // outlive the host.
    const InputScriptPlayer& PlayInputScript(std::vector<InputScriptCommand> commands, const IInputScriptView& view);

    // Every input event of the frame, in the input phase; a quit event also ends the loop.
    Event<const InputEvent&> OnInput;
    // Drawing over the scene and the UI, before presenting, in subscription order.
    Event<Renderer&> OnDraw;

private:
    void PollInput();
    void DispatchToUi(const InputEvent& event);
    void DispatchToKeyboard(const InputEvent& event);
    // Focus, background and memory events also go to ApplicationEvents.
    void RaiseApplicationEvent(const InputEvent& event);
    void Draw();

    Application& _application;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<InputScriptPlayer> _script;
    NetworkPoller _network;
    Color _background;
    std::vector<Disposable> _hooks;
    Disposable _settingsSubscription;
};

} // namespace engine
