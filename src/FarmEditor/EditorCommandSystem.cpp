/*
 * Moves commands between two lists, both newest first: done ones wait in _commandRedoPull, undone
 * ones in _commandUndoPull. Undo takes the front of the first list and hands it to UndoCommand,
 * which stores it in the second and runs its undo action; Redo goes the opposite way. Update
 * drives both from the keyboard.
 */
#include "FarmEditor/EditorCommandSystem.h"

#include "engine/core/Keyboard.h"
#include "engine/core/Log.h"

#include <utility>

void EditorCommandSystem::Undo()
{
    if (_commandRedoPull.empty()) {
        return;
    }
    Command cmd = std::move(_commandRedoPull.front());
    _commandRedoPull.pop_front();
    UndoCommand(std::move(cmd));
}

void EditorCommandSystem::Redo()
{
    if (_commandUndoPull.empty()) {
        return;
    }
    Command cmd = std::move(_commandUndoPull.front());
    _commandUndoPull.pop_front();
    // Passing false keeps the other undone commands, so several redos can follow one another.
    RedoCommand(std::move(cmd), false);
}

void EditorCommandSystem::UndoCommand(Command cmd)
{
    engine::Log::Write(engine::LogLevel::Info, "Undo: " + cmd.Name);
    // The action runs from the copy kept in the list, which outlives it.
    PushNewest(_commandUndoPull, std::move(cmd));
    // The function is copied out, so it stays valid while running even if it changes the lists.
    const auto undo = _commandUndoPull.front().Undo;
    if (undo) {
        undo();
    }
}

void EditorCommandSystem::RedoCommand(Command cmd, bool clearUndo)
{
    engine::Log::Write(engine::LogLevel::Info, "Redo: " + cmd.Name);
    if (clearUndo) {
        _commandUndoPull.clear();
    }
    PushNewest(_commandRedoPull, std::move(cmd));
    const auto redo = _commandRedoPull.front().Redo;
    if (redo) {
        redo();
    }
}

void EditorCommandSystem::Update()
{
    if (!engine::Keyboard::IsHeld(engine::Keyboard::LeftControl) || !engine::Keyboard::IsHeld(engine::Keyboard::LeftShift)) {
        return;
    }
    if (engine::Keyboard::WentDown(UNDO_KEY)) {
        Undo();
    }
    if (engine::Keyboard::WentDown(REDO_KEY)) {
        Redo();
    }
}

void EditorCommandSystem::PushNewest(std::deque<Command>& pull, Command cmd)
{
    // At 50 entries the oldest, at the back, makes room first, so the push ends at 50 again.
    if (pull.size() >= PULL_COUNT) {
        pull.pop_back();
    }
    pull.push_front(std::move(cmd));
}
