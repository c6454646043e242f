#pragma once
// The walk of an NPC script step to a cell or up to an object, with an
// optional path cut, teleport length, speed and final turn. The speed it sets
// is given back when it completes or is cancelled. An object on a long path
// that carries a walk-through script starts it instead (not while an
// interaction drives the NPC); a missing path portals a character that
// portals onto a target cell.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"
#include "Map/RolePlayer/Commands/WalkThrowScripts.h"

#include "IsoEngine/IsoCell.h"

#include "IsoEngine/IsoObject.h"

#include "engine/scene/Handle.h"


class NPCGoToCommand : public NPCCommandBase {
public:
    NPCGoToCommand(BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, IsoCell cell);
    NPCGoToCommand(
        BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, const ::IsoObject& isoObject);

    // The zero cell when the target is an object.
    const IsoCell Point;
    // Cells left off the end of the path; 0 for none.
    int PathCut = 0;
    // Below 1 keeps the current speed.
    int Speed = 0;
    // Negative: the character's own PathLengthToPortal.
    int TpLength = -1;
    // Direction 1 to 4 to face on arrival; 0 for none.
    int RotateAfter = 0;

    const ::IsoObject* IsoObject() const { return _isoObject.Get(); }
    std::string Name() const override { return "npc_goto"; }
    void SetComplete() override;
    void ForceComplete() override;

protected:
    void Execute() override;

private:
    engine::Promise<void> GoOrRunScript(std::optional<PathFinder::Path> path, int tpLength);
    void TryPortal(const std::exception_ptr& error);
    void RestoreSpeed();

    engine::Handle<const ::IsoObject> _isoObject;
    bool _toObject;
    float _wasSpeed = 0.0f;
    WalkThrowScripts _walkThrow;
};
