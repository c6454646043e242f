#pragma once
// A locked threshold row of the racing rewards tab: a threshold that a higher
// league offers and the community's league does not.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class RacingRewardItemEmptyLeague : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> star;

    // The row on the node, filled at once: the locked text and a greyed star.
    static RacingRewardItemEmptyLeague* On(engine::GameObject* node);
};
