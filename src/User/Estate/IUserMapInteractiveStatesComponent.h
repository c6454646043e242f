#pragma once
// The small per-object state of the estate objects, as the skin objects read
// and switch it on the map's interactive-states component.

class IUserMapInteractiveStatesComponent {
public:
    virtual ~IUserMapInteractiveStatesComponent() = default;

    // 0 when none is stored.
    virtual int GetInteractiveState(int objectId) const = 0;
    virtual void SetInteractiveState(int objectId, int state) = 0;
};
