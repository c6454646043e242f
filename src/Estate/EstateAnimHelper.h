#pragma once
// The estate's animations of its skinned objects. Least form: the tap
// animation steps the interactive state and plays the change between the two
// idles; the entity's own tap animation comes with the estate's group logic.

class MapEstateSkinComponent;

class EstateAnimHelper {
public:
    EstateAnimHelper() = delete;

    // The next interactive state, "idle-{old}-{new}" on the object's model when
    // the state changed, then the new state's idle.
    static void InteractAnim(MapEstateSkinComponent& skinComponent);
};
