#pragma once
// Takes over the removal of its object: when the model marks the object
// removed, the map leaves it standing and lets this component remove it in its
// own way. The base does nothing, so its object stays.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPrettyRemoveComponent : public MapObjectAbstractComponent {
public:
    // Starts the removal once; later calls do nothing.
    void PrettyRemove();
    bool IsRemoving() const { return _isRemoving; }

protected:
    virtual void PrettyRemoveInner() {}

private:
    bool _isRemoving = false;
};
