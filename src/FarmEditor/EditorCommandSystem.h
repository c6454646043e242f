#pragma once
// The farm editor's command history: every change a map maker makes is a
// named command with a redo and an undo action. Left Control + Left Shift + Z
// undoes the newest done command, + Y redoes the newest undone one. Each side
// keeps the 50 newest; older ones are forgotten. Not saved.

#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class EditorCommandSystem : public engine::Component {
public:
    struct Command {
        std::string Name;
        std::function<void()> Redo;
        std::function<void()> Undo;
    };

    static constexpr std::size_t PULL_COUNT = 50;
    static constexpr std::int32_t UNDO_KEY = 'z';
    static constexpr std::int32_t REDO_KEY = 'y';

    // Nothing to undo (or redo) does nothing.
    void Undo();
    void Redo();
    void UndoCommand(Command cmd);
    // A new command clears the undone ones (clearUndo); a redone one keeps them.
    void RedoCommand(Command cmd, bool clearUndo);

    // Newest first.
    const std::deque<Command>& CommandRedoPull() const { return _commandRedoPull; }
    const std::deque<Command>& CommandUndoPull() const { return _commandUndoPull; }

protected:
    void Update() override;

private:
    static void PushNewest(std::deque<Command>& pull, Command cmd);

    std::deque<Command> _commandRedoPull;
    std::deque<Command> _commandUndoPull;
};
