#pragma once
// The walk that BaseCommandController.GoTo queues, to a cell or up to an
// object, teleporting over paths longer than the character's
// PathLengthToPortal. An object on a long path that carries a walk-through
// script starts it first, and the queue (this walk included) comes back
// after it. A missing path puts a portalling character on a target cell.

#include "Map/RolePlayer/Commands/RoleCommandBase.h"
#include "Map/RolePlayer/Commands/WalkThrowScripts.h"

#include "IsoEngine/IsoCell.h"

#include "IsoEngine/IsoObject.h"

#include "engine/scene/Handle.h"

#include <functional>


class GoToCommand : public RoleCommandBase {
public:
    GoToCommand(BaseCommandController& controller, IsoCell cell, std::function<void()> onComplete);
    GoToCommand(BaseCommandController& controller, const ::IsoObject& isoObject, std::function<void()> onComplete);

    // The zero cell when the target is an object.
    const IsoCell Point;
    // The target object (IsoObject), or null.
    const ::IsoObject* IsoObject() const { return _isoObject.Get(); }
    // Called when the walk completes, not when it is cancelled.
    std::function<void()> OnComplete;

    const void* Target() const override { return _isoObject.Get(); }
    std::string Name() const override { return "goto"; }
    void SetComplete() override;
    void ForceComplete() override;

protected:
    void Execute() override;

private:
    engine::Promise<void> GoOrRunScript(std::optional<PathFinder::Path> path, int tpLength);
    void TryPortal(const std::exception_ptr& error);

    engine::Handle<const ::IsoObject> _isoObject;
    bool _toObject;
    WalkThrowScripts _walkThrow;
};
