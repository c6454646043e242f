#pragma once
// Offers help when the player stays idle on the map. The idle helps are not
// built yet, so it listens to nothing.

class IdleController {
public:
    virtual ~IdleController() = default;

    // Starts listening to the map when an idle help is needed.
    virtual void OnLoad() {}
    // Closes its pointer, removes its listeners and stops its timer.
    virtual void Free() {}
};
