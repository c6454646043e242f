// The window backend: an SDL window with an accelerated renderer (software when
// the machine has none), vsync off until the render settings turn it on, and
// the platform's input turned into InputEvents. Frames are drawn into a target
// texture and copied to the window, so a finished frame can still be saved
// after it was presented.

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/RendererBackends.h"
#include "engine/render/SdlCanvas.h"

namespace engine {

namespace {

// Declared ahead because PumpEvents calls it from inside the class. `output` is the pixel size
// that touch positions are scaled to.
std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 output);

// Takes over the window and the SDL renderer made by CreateSdlRenderer, along with the video
// subsystem started there.
class SdlRenderer final : public SdlCanvas {
public:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer)
        : SdlCanvas(renderer)
        , _window(window)
    {
        MakeFrameTarget();
        ReportScreenSize();
        ReportDpi();
    }

    ~SdlRenderer() override
    {
        // Teardown runs against the order of creation. Left to the member's own destructor, the
        // frame texture would be freed only after this body, when the window is already gone.
        _frame.reset();
        Close();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    RendererKind Kind() const override { return RendererKind::Sdl; }

    // The window's own size: while a frame is drawn the renderer's output is the
    // frame texture, which lags behind a resize.
    Vector2 Size() const override
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(_window, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void ApplySettings(const RenderSettings& settings) override
    {
        // SDL's switch is given only on or off here, so a VSyncCount of 2 acts like 1.
        if (SDL_RenderSetVSync(Sdl(), settings.VSyncCount > 0 ? 1 : 0) != 0) {
            Log::Write(LogLevel::Warning, std::string("Renderer: vertical sync not changed: ") + SDL_GetError());
        }
        // Only NeverSleep holds the screen awake. A number of seconds, such as 30, is treated like
        // SystemSetting and leaves the timing to the system.
        if (settings.SleepTimeout == RenderSettings::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

protected:
    void Present() override
    {
        // The frame texture has to stop being the target before it can be copied, and only the
        // window's own buffer is presented.
        SDL_SetRenderTarget(Sdl(), nullptr);
        if (_frame) {
            // Null rectangles stretch the whole frame over the whole window, so a frame drawn just
            // before a resize still fills it.
            SDL_RenderCopy(Sdl(), _frame.get(), nullptr, nullptr);
        }
        SDL_RenderPresent(Sdl());
    }

    void PumpEvents() override
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // Size is read anew for each event, so a touch queued behind a resize is scaled by the
            // window's current size.
            if (auto input = Translate(event, Size())) {
                // The frame texture and the reported size are renewed before the event is queued,
                // so whoever reads the resize event finds both up to date.
                if (input->Type == InputEventType::WindowResized) {
                    MakeFrameTarget();
                    ReportScreenSize();
                }
                PushEvent(*input);
            }
        }
    }

private:
    // Without a target texture frames go straight to the window; only reading a
    // presented frame back is lost.
    void MakeFrameTarget()
    {
        const auto size = Size();
        _frame.reset(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
            static_cast<int>(size.x), static_cast<int>(size.y)));
        if (!_frame) {
            Log::Write(LogLevel::Warning, std::string("Renderer: no frame texture: ") + SDL_GetError());
        }
        // Has to follow every reset, since the texture set before has just been freed. Null is
        // passed on when no texture could be made.
        SetFrameTarget(_frame.get());
    }

    void ReportDpi() const
    {
        float dpi = 0;
        // The first value is the diagonal DPI; the other two are not asked for. On failure Screen
        // keeps the value it had. Only the constructor calls this, so moving the window to another
        // display does not update it.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0) {
            Screen::SetDpi(dpi);
        }
    }

    SDL_Window* _window;
    TexturePtr _frame;
};

// Sets the type alone; the other fields keep their defaults, so each caller fills in just what its
// kind of event carries.
InputEvent EventOf(InputEventType type)
{
    InputEvent input;
    input.Type = type;
    return input;
}

Vector2 TouchPoint(float x, float y, Vector2 output)
{
    // SDL gives finger positions as fractions of the window: 0.5 and 0.25 in a 1280 by 720 window
    // become 640 and 180. Being a pure scale with no offset, it serves for movements as well as
    // for points.
    return {x * output.x, y * output.y};
}

InputEvent MouseButton(const SDL_MouseButtonEvent& button, InputEventType type)
{
    auto input = EventOf(type);
    input.Position = {static_cast<float>(button.x), static_cast<float>(button.y)};
    // SDL's own numbering is passed through: 1 is left, 2 middle, 3 right.
    input.Button = button.button;
    return input;
}

InputEvent Key(const SDL_KeyboardEvent& key, InputEventType type)
{
    auto input = EventOf(type);
    // This is the key's meaning in the current layout, not its place on the keyboard.
    input.KeyCode = key.keysym.sym;
    // SDL reports Android's back button as SDLK_AC_BACK; Escape plays the same part on a keyboard.
    input.IsBack = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    return input;
}

InputEvent Finger(const SDL_TouchFingerEvent& finger, InputEventType type, Vector2 output)
{
    auto input = EventOf(type);
    input.Position = TouchPoint(finger.x, finger.y, output);
    input.Delta = TouchPoint(finger.dx, finger.dy, output);
    // The id stays the same from a finger's press to its release, which is what tells two
    // simultaneous touches apart.
    input.FingerId = finger.fingerId;
    return input;
}

std::optional<InputEvent> MouseEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return MouseButton(event.button, InputEventType::MouseDown);
    case SDL_MOUSEBUTTONUP: return MouseButton(event.button, InputEventType::MouseUp);
    case SDL_MOUSEMOTION: {
        auto input = EventOf(InputEventType::MouseMove);
        input.Position = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        input.Delta = {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
        return input;
    }
    case SDL_MOUSEWHEEL: {
        // With flipped (natural) scrolling SDL reports the opposite sign, so a preciseY of -1 is
        // turned back to 1. The precise values also keep the fractions of a step that a trackpad
        // sends.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
        auto input = EventOf(InputEventType::MouseWheel);
        input.Position = {static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)};
        input.Delta = {event.wheel.preciseX * sign, event.wheel.preciseY * sign};
        return input;
    }
    default: return std::nullopt;
    }
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    // SDL sends this for any change of size, including one made by the program, while
    // SDL_WINDOWEVENT_RESIZED leaves those out.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        auto input = EventOf(InputEventType::WindowResized);
        input.WindowSize = {static_cast<float>(window.data1), static_cast<float>(window.data2)};
        return input;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED: return EventOf(InputEventType::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST: return EventOf(InputEventType::FocusLost);
    // A desktop window has no background of its own: minimising stands for it.
    case SDL_WINDOWEVENT_MINIMIZED: return EventOf(InputEventType::Paused);
    case SDL_WINDOWEVENT_RESTORED: return EventOf(InputEventType::Resumed);
    default: return std::nullopt;
    }
}

// SDL also reports each touch as a mouse event; the touch event alone is kept so
// that one finger is not seen as two pointers.
bool FromTouch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
    default: return false;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 output)
{
    // Has to come before the switch, whose default case would pass a mouse event made from a touch
    // on to MouseEvent. An empty result makes PumpEvents drop the event.
    if (FromTouch(event)) {
        return std::nullopt;
    }
    switch (event.type) {
    case SDL_FINGERDOWN: return Finger(event.tfinger, InputEventType::TouchDown, output);
    case SDL_FINGERUP: return Finger(event.tfinger, InputEventType::TouchUp, output);
    case SDL_FINGERMOTION: return Finger(event.tfinger, InputEventType::TouchMove, output);
    // A held key repeats only its first press: one press of back closes one window.
    case SDL_KEYDOWN:
        return event.key.repeat != 0 ? std::nullopt : std::optional(Key(event.key, InputEventType::KeyDown));
    case SDL_KEYUP: return Key(event.key, InputEventType::KeyUp);
    case SDL_QUIT: return EventOf(InputEventType::Quit);
    case SDL_WINDOWEVENT: return WindowEvent(event.window);
    // The mobile counterpart of minimising and restoring: both pairs arrive as Paused and Resumed,
    // so the reader needs no case for each platform.
    case SDL_APP_WILLENTERBACKGROUND: return EventOf(InputEventType::Paused);
    case SDL_APP_DIDENTERFOREGROUND: return EventOf(InputEventType::Resumed);
    case SDL_APP_LOWMEMORY: return EventOf(InputEventType::LowMemory);
    default: return MouseEvent(event);
    }
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window)
{
    // Target texture support is asked for in both attempts because frames are drawn into a
    // texture. The index -1 lets SDL take the first driver that has the flags.
    if (auto* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
        return accelerated;
    }
    // Logged before the second attempt, which could replace the error text of the first.
    Log::Write(LogLevel::Warning, std::string("Renderer: no accelerated renderer, using software: ") + SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// Call it right after the step that failed and before any cleanup, since SDL keeps only the latest
// error.
void LogFailure(const char* what)
{
    Log::Write(LogLevel::Error, std::string("Renderer: ") + what + " failed: " + SDL_GetError());
}

} // namespace

// Returns null on failure, with whatever was already created undone. On success the SdlRenderer
// owns both handles and its destructor does the same cleanup.
std::unique_ptr<Renderer> CreateSdlRenderer(int width, int height, const std::string& title)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogFailure("video start");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE);
    auto* renderer = window ? CreateWindowRenderer(window) : nullptr;
    if (!renderer) {
        // A null window means the renderer was never tried, so the window is what the log names.
        LogFailure(window ? "renderer" : "window");
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(window, renderer);
}

} // namespace engine
