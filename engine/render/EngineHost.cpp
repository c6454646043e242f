/*
 * Ties one application's frame to a renderer, sound, the network poller and the scene. The
 * constructor creates the renderer and hooks the host's work onto the frame phases, and from then
 * on the application's loop drives it through those hooks. In the input phase a script is ticked
 * first, then the renderer's events are drained one by one to the UI, the keyboard state, OnInput
 * and the application events. In the render phase one frame is drawn, from the background up to
 * OnDraw's listeners. The hooks capture the host itself, so the destructor disposes of them before
 * the members go.
 */
#include "engine/render/EngineHost.h"

#include "engine/core/Keyboard.h"
#include "engine/core/Time.h"
#include "engine/render/ApplicationEvents.h"
#include "engine/render/DeferredRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// An off-screen frame is painted only when it is read: nobody sees it otherwise.
std::unique_ptr<Renderer> CreateScreen(const EngineHostOptions& options)
{
    // This may be null. Null passes through the check below unwrapped, and the constructor turns
    // it into an exception.
    auto renderer = CreateRenderer(options.Renderer, options.Width, options.Height, options.Title);
    if (renderer != nullptr && renderer->Kind() == RendererKind::Headless && !options.PaintEveryFrame) {
        return std::make_unique<DeferredRenderer>(std::move(renderer));
    }
    return renderer;
}

// The same values as SDL's backspace and return keycodes, which is what KeyCode carries.
constexpr std::int32_t BackspaceKey = 0x08;
constexpr std::int32_t ReturnKey = 0x0D;

// A key typed while a text field has the focus edits that field.
void TypeIntoSelectedField(EventSystem& events, std::int32_t keyCode)
{
    GameObject* selected = events.SelectedGameObject();
    InputField* field = selected != nullptr ? selected->GetComponent<InputField>() : nullptr;
    if (field == nullptr || !field->IsFocused()) {
        return;
    }
    if (keyCode == BackspaceKey) {
        field->DeleteBackward();
    } else if (keyCode == ReturnKey) {
        field->Submit();
    } else if (keyCode >= ' ' && keyCode < 0x7f) {
        // Codes 0x20 to 0x7e are typed as one character, so 0x61 adds "a". Tab (0x09), Delete
        // (0x7f) and SDL's arrow keys fall outside the range and leave the text as it is.
        field->TypeText(std::string(1, static_cast<char>(keyCode)));
    }
}

} // namespace

EngineHost::EngineHost(Application& application, const EngineHostOptions& options)
    : _application(application)
    , _renderer(CreateScreen(options))
    , _audio(CreateAudio(options.Audio))
    , _background(options.Background)
{
    // Must come before the first use of *_renderer below.
    if (!_renderer) {
        throw std::runtime_error("no renderer could start");
    }
    _sceneRenderer = std::make_unique<SceneRenderer>(*_renderer);
    ScreenCapture::SetRenderer(_renderer.get());
    if (!options.PictureRoot.empty()) {
        _renderer->SetPictureRoot(options.PictureRoot);
    }
    // The subscription runs only when Changed is raised, so the settings already in force are
    // applied once by hand.
    _renderer->ApplySettings(RenderSettings::Current());
    _settingsSubscription = RenderSettings::Changed.Subscribe(
        [this](const RenderSettings& settings) { _renderer->ApplySettings(settings); });
    _hooks.push_back(_application.AddHook(FramePhase::Input, [this] { PollInput(); }));
    _hooks.push_back(_application.AddHook(FramePhase::Network, [this] { _network.Poll(); }));
    // A request made in a frame goes out and its answer comes in while the loop
    // waits, so the next frame's poll hands it over.
    _hooks.push_back(_application.SetIdleWork([this](auto nextFrame) { return _network.MoveOnUntil(nextFrame); }));
    _hooks.push_back(SceneManager::DriveFrames(_application));
    _hooks.push_back(_application.AddHook(FramePhase::Render, [this] { Draw(); }));
}

EngineHost::~EngineHost()
{
    // ScreenCapture holds a bare pointer to the renderer, so it is cleared while the renderer
    // still exists.
    ScreenCapture::SetRenderer(nullptr);
    _settingsSubscription.Dispose();
    for (auto& hook : _hooks) {
        hook.Dispose();
    }
}

const InputScriptPlayer& EngineHost::PlayInputScript(std::vector<InputScriptCommand> commands, const IInputScriptView& view)
{
    // Replaces an earlier player, so a reference returned by a previous call dangles after this
    // one.
    _script = std::make_unique<InputScriptPlayer>(std::move(commands), view, *_renderer, _application);
    return *_script;
}

void EngineHost::PollInput()
{
    // Ticked before the loop below, so that the events a script pushes are polled in the same
    // frame.
    if (_script) {
        _script->Tick(Time::Now());
    }
    while (auto event = _renderer->PollEvent()) {
        // A quit event does not stop the loop: it is dispatched like the others, and so is
        // whatever is still queued behind it.
        if (event->Type == InputEventType::Quit) {
            _application.Quit();
        }
        DispatchToUi(*event);
        DispatchToKeyboard(*event);
        OnInput.Invoke(*event);
        RaiseApplicationEvent(*event);
    }
}

void EngineHost::RaiseApplicationEvent(const InputEvent& event)
{
    switch (event.Type) {
    case InputEventType::FocusGained: ApplicationEvents::Focus.Invoke(true); break;
    case InputEventType::FocusLost: ApplicationEvents::Focus.Invoke(false); break;
    case InputEventType::Paused: ApplicationEvents::Pause.Invoke(true); break;
    case InputEventType::Resumed: ApplicationEvents::Pause.Invoke(false); break;
    case InputEventType::LowMemory: ApplicationEvents::LowMemory.Invoke(); break;
    default: break;
    }
}

void EngineHost::DispatchToKeyboard(const InputEvent& event)
{
    if (event.Type == InputEventType::KeyDown) {
        Keyboard::KeyDown(event.KeyCode);
    } else if (event.Type == InputEventType::KeyUp) {
        Keyboard::KeyUp(event.KeyCode);
    } else if (event.Type == InputEventType::FocusLost) {
        // Keys released in another window never reach this one.
        Keyboard::Clear();
    }
}

// Turns a renderer event into a call on the current event system, if there is one. In an output
// 720 pixels high, y 100 from the top becomes 620 from the bottom. Mouse events pass no pointer
// number, while touches pass their finger's, which keeps several fingers apart.
void EngineHost::DispatchToUi(const InputEvent& event)
{
    auto* eventSystem = EventSystem::Current();
    if (eventSystem == nullptr) {
        return;
    }
    // The renderer counts y downwards from the top, the UI upwards from the bottom.
    Vector2 point{event.Position.x, _renderer->Size().y - event.Position.y};
    int pointer = static_cast<int>(event.FingerId);
    switch (event.Type) {
    case InputEventType::MouseDown: eventSystem->PointerDown(point); break;
    case InputEventType::MouseMove: eventSystem->PointerMove(point); break;
    case InputEventType::MouseUp: eventSystem->PointerUp(point); break;
    case InputEventType::MouseWheel: eventSystem->Scroll(point, event.Delta); break;
    case InputEventType::TouchDown: eventSystem->PointerDown(point, pointer); break;
    case InputEventType::TouchMove: eventSystem->PointerMove(point, pointer); break;
    case InputEventType::TouchUp: eventSystem->PointerUp(point, pointer); break;
    case InputEventType::KeyDown:
        // The back key goes to PressBack alone and never reaches the selected text field.
        if (event.IsBack) {
            eventSystem->PressBack();
        } else {
            TypeIntoSelectedField(*eventSystem, event.KeyCode);
        }
        break;
    default: break;
    }
}

void EngineHost::Draw()
{
    // Later calls paint over earlier ones: the UI covers the scene, and OnDraw's listeners cover
    // both. They must draw before EndFrame closes the frame.
    _renderer->BeginFrame(_background);
    _sceneRenderer->DrawScene();
    _sceneRenderer->DrawUi();
    OnDraw.Invoke(*_renderer);
    _renderer->EndFrame();
}

} // namespace engine
