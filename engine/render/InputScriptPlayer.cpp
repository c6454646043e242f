/*
 * Plays a parsed script against the running game, one Tick a frame, by pushing input events into
 * the renderer as if a player had made them. Tick hands the current command to Play, which picks
 * the method for its kind, and the Outcome it returns decides whether to stay, go on in the same
 * tick, or go on in the next. A command that spans several ticks keeps its progress in _step and
 * _startTime, which Tick resets between commands. A command that cannot be done throws through
 * Fail; Tick stores the message and quits the application.
 */
#include "engine/render/InputScriptPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// A stream writes 3 as "3", where std::to_string would give "3.000000".
std::string PointText(Vector2 point)
{
    std::ostringstream text;
    text << point.x << ' ' << point.y;
    return text.str();
}

} // namespace

InputScriptPlayer::InputScriptPlayer(std::vector<InputScriptCommand> commands, const IInputScriptView& view,
    Renderer& renderer, Application& application)
    : _commands(std::move(commands))
    , _view(view)
    , _renderer(renderer)
    , _application(application)
{
}

// Runs as many commands as it can at one moment. Pending keeps the command for the next tick with
// its state untouched. Done goes straight on to the following command. DoneSent also moves on but
// ends the tick, so that the game handles the pushed events before the next command looks at it.
void InputScriptPlayer::Tick(double now)
{
    if (_error) {
        return;
    }
    try {
        while (!IsFinished()) {
            // Set when a command is first played, so its time counts from then and not from the
            // start of the script: a "wait 2" reached at 10.0 ends at 12.0.
            if (!_startTime) {
                _startTime = now;
            }
            Outcome outcome = Play(_commands[_next], now);
            if (outcome == Outcome::Pending) {
                return;
            }
            // Ended jumps past the last command, so whatever follows a quit is not played.
            _next = outcome == Outcome::Ended ? _commands.size() : _next + 1;
            _step = 0;
            _startTime.reset();
            if (outcome != Outcome::Done) {
                return;
            }
        }
    } catch (const std::runtime_error& error) {
        // Once this is set, later ticks return at once. Other exception types are not caught here
        // and leave Tick.
        _error = error.what();
        _application.Quit();
    }
}

std::string InputScriptPlayer::Unfinished() const
{
    if (_error) {
        return *_error;
    }
    if (IsFinished()) {
        return {};
    }
    const InputScriptCommand& command = _commands[_next];
    return "line " + std::to_string(command.Line) + ": the run ended before " + command.Name + " was done";
}

// Needs _startTime to be set, which Tick does before each call. It is called again every tick
// until the command stops being Pending.
InputScriptPlayer::Outcome InputScriptPlayer::Play(const InputScriptCommand& command, double now)
{
    switch (command.Kind) {
    case InputScriptCommandKind::WaitLoaded: return PlayWaitLoaded(command);
    case InputScriptCommandKind::Wait:
        return Time::Reached(now, *_startTime + command.Seconds) ? Outcome::Done : Outcome::Pending;
    case InputScriptCommandKind::WaitUi: return _view.UiElementScreenRect(command.Text) ? Outcome::Done : Outcome::Pending;
    case InputScriptCommandKind::WaitText:
        // The whole text must match exactly. An element that is not shown gives no text, which
        // equals no string, so the command goes on waiting.
        return _view.UiElementText(command.Text) == command.Shown ? Outcome::Done : Outcome::Pending;
    case InputScriptCommandKind::Press:
        Send(InputEventType::MouseMove, StartPoint(command));
        // The move before it has just set _pointer to the checked point, so the button goes down
        // exactly there. It stays down until a later release, which lets a script put other
        // commands in between.
        Send(InputEventType::MouseDown, _pointer);
        return Outcome::DoneSent;
    case InputScriptCommandKind::Release:
        Send(InputEventType::MouseMove, StartPoint(command));
        Send(InputEventType::MouseUp, _pointer);
        return Outcome::DoneSent;
    case InputScriptCommandKind::WaitObject: return PlayWaitObject(command, now);
    case InputScriptCommandKind::Tap:
    case InputScriptCommandKind::TapCell:
    case InputScriptCommandKind::TapObject:
    case InputScriptCommandKind::TapUi: return PlayTap(command);
    case InputScriptCommandKind::TapUiUntil: return PlayTapUntil(command, now);
    case InputScriptCommandKind::Drag:
    case InputScriptCommandKind::DragCells: return PlayDrag(command, now);
    case InputScriptCommandKind::Pinch: return PlayPinch(command, now);
    case InputScriptCommandKind::Wheel: return PlayWheel(command);
    case InputScriptCommandKind::Key: return PlayKey(command);
    case InputScriptCommandKind::Background: return PlayBackground(command, now);
    case InputScriptCommandKind::Screenshot: return PlayScreenshot(command);
    case InputScriptCommandKind::CheckWindow: return PlayCheckWindow(command);
    case InputScriptCommandKind::Quit: _application.Quit(); return Outcome::Ended;
    }
    return Outcome::Done;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayWaitLoaded(const InputScriptCommand& command)
{
    if (!_view.IsMapShown()) {
        return Outcome::Pending;
    }
    // Runs and benchmarks time the start-up by this line.
    Log::Write(LogLevel::Info,
        "[InputScript] line " + std::to_string(command.Line) + ": the game is loaded and shows a map");
    return Outcome::Done;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayTap(const InputScriptCommand& command)
{
    // Down in the first tick, up in the second. The point is looked up once and kept in _start, so
    // the release lands where the press did even if the target has moved meanwhile.
    if (_step++ == 0) {
        _start = StartPoint(command);
        Send(InputEventType::MouseMove, _start);
        Send(InputEventType::MouseDown, _start);
        return Outcome::Pending;
    }
    Send(InputEventType::MouseUp, _start);
    return Outcome::DoneSent;
}

// A tap goes down and up in two ticks; the next one waits for what the last one moved to settle.
// While neither element is in sight the command waits, and the run's limit ends it.
InputScriptPlayer::Outcome InputScriptPlayer::PlayTapUntil(const InputScriptCommand& command, double now)
{
    constexpr int maxTaps = 20;
    constexpr double settle = 0.5;
    // Even ticks look and press, odd ticks release. A release at 3.0 restarts the clock, so tick 2
    // repeats until 3.5, then looks for the awaited element and taps again if it is missing.
    const int tick = _step++;
    if (tick % 2 == 1) {
        Send(InputEventType::MouseUp, _start);
        _startTime = now;
        return Outcome::Pending;
    }
    if (tick > 0 && !Time::Reached(now, *_startTime + settle)) {
        // Takes the increment back, so that this same even step is played again next tick.
        --_step;
        return Outcome::Pending;
    }
    // Looked at before the count, so the last tap can still succeed. An element already in sight
    // at the start ends the command without a tap.
    if (_view.UiElementScreenRect(command.Shown)) {
        return Outcome::Done;
    }
    // Presses happen at ticks 0, 2 and so on up to 38, which makes 20; tick 40 gives up.
    if (tick / 2 >= maxTaps) {
        Fail(command, command.Shown + " is not in sight after " + std::to_string(maxTaps) + " taps");
    }
    // Neither in sight yet (the list still filling): wait, as wait-ui does.
    auto tap = _view.UiElementTapPoint(command.Text);
    if (!tap) {
        --_step;
        return Outcome::Pending;
    }
    _start = OnScreen(command, *tap);
    Send(InputEventType::MouseMove, _start);
    Send(InputEventType::MouseDown, _start);
    return Outcome::Pending;
}

// A thing that flies in and the camera that follows it move on for a while:
// the object has stopped once it has stood on one screen point for a moment.
InputScriptPlayer::Outcome InputScriptPlayer::PlayWaitObject(const InputScriptCommand& command, double now)
{
    constexpr double settle = 0.5;
    constexpr float stillPixels = 0.5f;
    const std::optional<IInputScriptView::MapObjectSight> sight = _view.MapObjectOnScreen(command.Text);
    if (!sight) {
        // Going out of sight starts the wait afresh, so the object has to stand still for the full
        // time after it comes back.
        _step = 0;
        return Outcome::Pending;
    }
    // _end holds the place where the object was last taken to rest, not its place in the previous
    // tick, so slow drift adds up: at 0.2 pixels a tick the third tick is 0.6 away and restarts
    // the clock.
    const Vector2 moved = sight->Position - _end;
    if (_step == 0 || std::abs(moved.x) > stillPixels || std::abs(moved.y) > stillPixels) {
        _step = 1;
        _end = sight->Position;
        _startTime = now;
        return Outcome::Pending;
    }
    return Time::Reached(now, *_startTime + settle) ? Outcome::Done : Outcome::Pending;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayDrag(const InputScriptCommand& command, double now)
{
    if (_step++ == 0) {
        // Both ends are turned into screen points once, before the button goes down. If the drag
        // moves the map, the cells move on the screen but the pointer's path stays the same.
        _start = StartPoint(command);
        _end = EndPoint(command);
        Send(InputEventType::MouseMove, _start);
        Send(InputEventType::MouseDown, _start);
        return Outcome::Pending;
    }
    if (!Time::Reached(now, *_startTime + command.Seconds)) {
        // Reached only while time is left, so a drag of 0 seconds never divides by zero. From x
        // 100 to 300 in 2 seconds, half a second in gives 0.25 and x 150.
        auto done = static_cast<float>((now - *_startTime) / command.Seconds);
        Send(InputEventType::MouseMove, _start + (_end - _start) * done);
        return Outcome::Pending;
    }
    // The last tick may come late, so the pointer is put exactly on the end before the button goes
    // up.
    Send(InputEventType::MouseMove, _end);
    Send(InputEventType::MouseUp, _end);
    return Outcome::DoneSent;
}

// To.x is the distance between the fingers at the start and To.y at the end, each finger half of
// it from the centre. About x 400, going from 100 to 200, the fingers start at 350 and 450, stand
// at 325 and 475 halfway and end at 300 and 500. These are touch events pushed directly, so the
// mouse position in _pointer does not change.
InputScriptPlayer::Outcome InputScriptPlayer::PlayPinch(const InputScriptCommand& command, double now)
{
    const Vector2 centre = command.From;
    auto sendFingers = [&](InputEventType type, float distance) {
        for (const std::int64_t finger : {1, 2}) {
            const float side = finger == 1 ? -0.5f : 0.5f;
            InputEvent event;
            event.Type = type;
            event.FingerId = finger;
            event.Position = OnScreen(command, centre + Vector2{side * distance, 0});
            _renderer.PushEvent(event);
        }
    };
    if (_step++ == 0) {
        sendFingers(InputEventType::TouchDown, command.To.x);
        return Outcome::Pending;
    }
    if (!Time::Reached(now, *_startTime + command.Seconds)) {
        auto done = static_cast<float>((now - *_startTime) / command.Seconds);
        sendFingers(InputEventType::TouchMove, command.To.x + (command.To.y - command.To.x) * done);
        return Outcome::Pending;
    }
    sendFingers(InputEventType::TouchMove, command.To.y);
    sendFingers(InputEventType::TouchUp, command.To.y);
    return Outcome::DoneSent;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayWheel(const InputScriptCommand& command)
{
    Send(InputEventType::MouseMove, StartPoint(command));
    // Not sent through Send, which would fill Delta with the pointer's movement instead of the
    // wheel's turn.
    InputEvent event;
    event.Type = InputEventType::MouseWheel;
    event.Position = _pointer;
    event.Delta = command.To;
    _renderer.PushEvent(event);
    return Outcome::DoneSent;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayKey(const InputScriptCommand& command)
{
    InputEvent event;
    // The key is held for one tick, so the game sees it down for a frame before it comes up.
    event.Type = _step++ == 0 ? InputEventType::KeyDown : InputEventType::KeyUp;
    event.KeyCode = command.KeyCode;
    event.IsBack = command.IsBack;
    _renderer.PushEvent(event);
    return event.Type == InputEventType::KeyDown ? Outcome::Pending : Outcome::DoneSent;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayBackground(const InputScriptCommand& command, double now)
{
    if (_step++ == 0) {
        // Focus goes first and the pause follows; on the way back the order is reversed.
        PushEvent(InputEventType::FocusLost);
        PushEvent(InputEventType::Paused);
        return Outcome::Pending;
    }
    if (!Time::Reached(now, *_startTime + command.Seconds)) {
        return Outcome::Pending;
    }
    PushEvent(InputEventType::Resumed);
    PushEvent(InputEventType::FocusGained);
    return Outcome::DoneSent;
}

// For events without a position; unlike Send it leaves _pointer alone.
void InputScriptPlayer::PushEvent(InputEventType type)
{
    InputEvent event;
    event.Type = type;
    _renderer.PushEvent(event);
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayScreenshot(const InputScriptCommand& command)
{
    // A tap or key before this ended its own tick, so the picture is taken in a later tick than
    // the events were sent.
    if (!_renderer.SaveScreenshot(command.Text)) {
        Fail(command, "could not write the screenshot " + command.Text);
    }
    return Outcome::Done;
}

InputScriptPlayer::Outcome InputScriptPlayer::PlayCheckWindow(const InputScriptCommand& command)
{
    const std::vector<std::string> faults = _view.WindowFaults(command.Text);
    // Puts all the faults into one message, each on a line of its own, so that a single run
    // reports them together.
    if (!faults.empty()) {
        std::string reason = "the window " + command.Text + " does not read whole:";
        for (const std::string& fault : faults) {
            reason += "\n  " + fault;
        }
        Fail(command, reason);
    }
    return Outcome::Done;
}

// Finds where a pointer command begins. Cells, map objects and UI elements are looked up through
// the view at the moment of the call; the other kinds use From as written. Whatever the source,
// the point must lie on the screen.
Vector2 InputScriptPlayer::StartPoint(const InputScriptCommand& command) const
{
    Vector2 point = command.From;
    if (command.Kind == InputScriptCommandKind::TapCell || command.Kind == InputScriptCommandKind::DragCells) {
        point = CellPoint(command, command.From);
    } else if (command.Kind == InputScriptCommandKind::TapObject) {
        point = ObjectPoint(command);
    } else if (command.Kind == InputScriptCommandKind::TapUi) {
        auto tap = _view.UiElementTapPoint(command.Text);
        if (!tap) {
            Fail(command, "no UI element is shown at " + command.Text);
        }
        point = *tap;
    }
    return OnScreen(command, point);
}

Vector2 InputScriptPlayer::EndPoint(const InputScriptCommand& command) const
{
    bool cells = command.Kind == InputScriptCommandKind::DragCells;
    return OnScreen(command, cells ? CellPoint(command, command.To) : command.To);
}

Vector2 InputScriptPlayer::CellPoint(const InputScriptCommand& command, Vector2 cell) const
{
    auto point = _view.CellScreenPoint(cell);
    if (!point) {
        Fail(command, "no map is shown to find the cell " + PointText(cell) + " on");
    }
    // Fail throws, so this is reached only with a value.
    return *point;
}

Vector2 InputScriptPlayer::ObjectPoint(const InputScriptCommand& command) const
{
    auto sight = _view.MapObjectOnScreen(command.Text);
    if (!sight) {
        Fail(command, "no map object " + command.Text + " is in sight to tap");
    }
    return sight->TapPoint;
}

Vector2 InputScriptPlayer::OnScreen(const InputScriptCommand& command, Vector2 point) const
{
    // The size is read at each call, so a window resized during the run is taken into account. A
    // point outside fails the script instead of being moved to the edge.
    if (!Rect{0, 0, _renderer.Size().x, _renderer.Size().y}.Contains(point)) {
        Fail(command, "the point " + PointText(point) + " lies off the screen");
    }
    return point;
}

void InputScriptPlayer::Send(InputEventType type, Vector2 point)
{
    InputEvent event;
    event.Type = type;
    event.Position = point;
    // Movement since the last event sent here: from (100, 100) to (130, 90) it is (30, -10).
    // _pointer therefore has to be updated after this, not before.
    event.Delta = point - _pointer;
    // Presses and releases use the left button; a move carries none.
    event.Button = type == InputEventType::MouseMove ? 0 : 1;
    _renderer.PushEvent(event);
    _pointer = point;
}

void InputScriptPlayer::Fail(const InputScriptCommand& command, const std::string& reason) const
{
    // Must stay a std::runtime_error, the type Tick catches to record the message and end the run.
    throw std::runtime_error("line " + std::to_string(command.Line) + ": " + reason);
}

} // namespace engine
