#pragma once
// Lets code wait for, or react to, the next tap on its object: each tap raises
// ClickAction and resolves the pending ClickPromise, which a fresh pending one
// replaces. While attached it makes a removed, static or character object tappable.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

class MapObjectClickComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* REMOVED_KEY = "removed";
    static constexpr const char* STATIC_KEY = "static";
    static constexpr const char* PERS_KEY = "pers";

    // Pending until the next tap.
    engine::Promise<void> ClickPromise;
    engine::Event<> ClickAction;

    void Create() override;
    bool OnClick() override;
    void Destroy() override;

private:
    // A ClickAction handler may remove this component.
    AliveGuard _alive;
};
