#pragma once
// The beagle dog: a character that walks on the beagle's own movement logic.

#include "Map/Components/MapObjectPersComponent.h"

class BeagleMoveLogic;

class MapObjectBeagleComponent : public MapObjectPersComponent {
public:
    void CreateMoveLogic() override;

    // The owner's movement logic when it is the beagle's, else null.
    ::BeagleMoveLogic* BeagleMoveLogic() const;
};
