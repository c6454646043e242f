#include "engine/render/EngineHost.h"

#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace engine {

EngineHost::EngineHost(Application& application, const EngineHostOptions& options)
    : _application(application)
    , _renderer(CreateRenderer(options.Renderer, options.Width, options.Height, options.Title))
    , _audio(CreateAudio(options.Audio))
    , _background(options.Background)
{
    if (!_renderer) {
        throw std::runtime_error("no renderer could start");
    }
    if (!options.PictureRoot.empty()) {
        _renderer->SetPictureRoot(options.PictureRoot);
    }
    _hooks.push_back(_application.AddHook(FramePhase::Input, [this] { PollInput(); }));
    _hooks.push_back(_application.AddHook(FramePhase::Network, [this] { _network.Poll(); }));
    _hooks.push_back(_application.AddHook(FramePhase::Update, [] { SceneManager::Update(); }));
    _hooks.push_back(_application.AddHook(FramePhase::LateUpdate, [] { SceneManager::LateUpdate(); }));
    _hooks.push_back(_application.AddHook(FramePhase::Render, [this] { Draw(); }));
    _hooks.push_back(_application.AddHook(FramePhase::EndOfFrame, [] { SceneManager::EndOfFrame(); }));
}

EngineHost::~EngineHost()
{
    for (auto& hook : _hooks) {
        hook.Dispose();
    }
}

void EngineHost::PollInput()
{
    while (auto event = _renderer->PollEvent()) {
        if (event->Type == InputEventType::Quit) {
            _application.Quit();
        }
        OnInput.Invoke(*event);
    }
}

void EngineHost::Draw()
{
    _renderer->BeginFrame(_background);
    OnDraw.Invoke(*_renderer);
    _renderer->EndFrame();
}

} // namespace engine
