#pragma once
// What a building needs that a tutorial points at with a hand and brings into
// view: one hand at a time, made through the map objects' features and closing
// itself after an optional duration. A hand that could not be made lets the
// next request make one.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>

class MapObject;

namespace engine {
class GameObject;
}

class MapObjectTutorHandHolder {
public:
    static constexpr float FOCUS_SECONDS = 0.3f;

    // While a hand is on its way.
    bool tutorHandLoading = false;
    engine::Handle<engine::GameObject> tutorHand;

    void CloseTutorHand();

protected:
    MapObjectTutorHandHolder() = default;
    ~MapObjectTutorHandHolder() = default;

    void CreateTutorHandOver(MapObject& target, std::optional<float> duration);
    // The camera onto the target at the standard zoom; resolved on arrival.
    static engine::Promise<void> FocusOn(MapObject& target);

private:
    AliveGuard _handAlive;
};
