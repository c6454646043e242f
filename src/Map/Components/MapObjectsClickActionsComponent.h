#pragma once
// Runs a list of story actions, one after another, when its object is tapped.
// While they run, further taps are consumed and start nothing; the object takes
// taps whatever lock keys it holds.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include <memory>
#include <optional>
#include <vector>

class AbstractAction;

class MapObjectsClickActionsComponent : public MapObjectAbstractComponent {
public:
    using ActionList = std::vector<std::shared_ptr<AbstractAction>>;

    void Init(ActionList actions) { Actions = std::move(actions); }
    // False when the tap is consumed: while running, or when it starts the actions.
    bool RunActions();
    bool IsRunLocked() const { return runLocked; }

    void Create() override;
    bool OnClick() override { return RunActions(); }
    // Disposes the actions.
    void Destroy() override;

    std::optional<ActionList> Actions;

private:
    bool runLocked = false;
    AliveGuard _alive;
};
