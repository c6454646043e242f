#pragma once
// Plays an input script into a renderer's event queue, so its presses, moves,
// releases and keys reach the game by the path a player's mouse takes. The
// host ticks it once a frame, before input is polled, with the game time. A
// command that sends events ends the frame's share of the script: a tap goes
// down in one frame and up in the next, and a drag moves once a frame.
// A step that cannot be played (no map for a cell, no UI element at a path, a
// screenshot that cannot be written) stops the script with an error naming the
// line, and ends the application's loop.

#include "engine/render/IInputScriptView.h"
#include "engine/render/InputEvent.h"
#include "engine/render/InputScriptCommand.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application;
class Renderer;

class InputScriptPlayer {
public:
    InputScriptPlayer(std::vector<InputScriptCommand> commands, const IInputScriptView& view, Renderer& renderer,
        Application& application);

    // Plays on from where the last tick stopped; `now` is the game time in seconds.
    void Tick(double now);

    bool IsFinished() const { return _next >= _commands.size(); }
    const std::optional<std::string>& Error() const { return _error; }
    // Why the script is not finished: the line it waits on, or its error.
    std::string Unfinished() const;

private:
    // What a command did this tick.
    enum class Outcome {
        // Not done; the script stays on it until a later tick.
        Pending,
        // Done without events; the next command runs in this tick.
        Done,
        // Done and sent events; the next command waits for the next tick.
        DoneSent,
        // The script ends here, whatever follows.
        Ended,
    };

    Outcome Play(const InputScriptCommand& command, double now);
    Outcome PlayWaitLoaded(const InputScriptCommand& command);
    Outcome PlayTap(const InputScriptCommand& command);
    Outcome PlayTapUntil(const InputScriptCommand& command, double now);
    Outcome PlayWaitObject(const InputScriptCommand& command, double now);
    Outcome PlayDrag(const InputScriptCommand& command, double now);
    // Two touches moving apart or together about the point.
    Outcome PlayPinch(const InputScriptCommand& command, double now);
    // The pointer goes to the point and the wheel turns there, in one frame.
    Outcome PlayWheel(const InputScriptCommand& command);
    Outcome PlayKey(const InputScriptCommand& command);
    // Focus lost and paused at once; resumed and focused again after the command's seconds.
    Outcome PlayBackground(const InputScriptCommand& command, double now);
    Outcome PlayScreenshot(const InputScriptCommand& command);
    Outcome PlayCheckWindow(const InputScriptCommand& command);
    // The command's start and end on screen; fails the script when they cannot be found.
    Vector2 StartPoint(const InputScriptCommand& command) const;
    Vector2 EndPoint(const InputScriptCommand& command) const;
    Vector2 CellPoint(const InputScriptCommand& command, Vector2 cell) const;
    Vector2 ObjectPoint(const InputScriptCommand& command) const;
    Vector2 OnScreen(const InputScriptCommand& command, Vector2 point) const;
    void Send(InputEventType type, Vector2 point);
    void PushEvent(InputEventType type);
    [[noreturn]] void Fail(const InputScriptCommand& command, const std::string& reason) const;

    std::vector<InputScriptCommand> _commands;
    const IInputScriptView& _view;
    Renderer& _renderer;
    Application& _application;
    std::size_t _next = 0;
    // The current command's progress: ticks played, when it began and where it goes.
    int _step = 0;
    std::optional<double> _startTime;
    Vector2 _start;
    Vector2 _end;
    Vector2 _pointer;
    std::optional<std::string> _error;
};

} // namespace engine
