#pragma once
// Walks the character to a cell or up to an object on its movement logic,
// taking paths longer than the character's PathLengthToPortal fast. The walk's
// failure ("NO_PATH", no movement logic) rejects the command's promise;
// cancelling the command stops the walk.

#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "IsoEngine/IsoCell.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

class GoToCommand : public RoleCommandBase {
public:
    static constexpr const char* NO_MOVABLE_LOGIC = "[GoToCommand] The character has no movement logic";

    GoToCommand(BaseCommandController& controller, IsoCell cell, std::function<void()> onComplete);
    GoToCommand(BaseCommandController& controller, const IsoObject& target, std::function<void()> onComplete);

    const IsoObject* Target() const override { return _target.Get(); }
    void ForceComplete() override;

protected:
    void Execute() override;

private:
    void Arrive();

    std::optional<IsoCell> _cell;
    engine::Handle<const IsoObject> _target;
    std::function<void()> _onComplete;
};
