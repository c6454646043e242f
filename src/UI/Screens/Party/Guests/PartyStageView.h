#pragma once
// Stage containers painted as done, current or locked; each container's three
// children are, in order, the done, the current and the locked look.

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class PartyStageView : public engine::Component {
public:
    std::vector<engine::GameObject*> stages;

    // Containers before the stage are done, the stage's is current, the rest locked.
    void Init(int stage);
    static void SetAsComplete(engine::GameObject& container) { ShowOnly(container, 0); }
    static void SetAsCurrent(engine::GameObject& container) { ShowOnly(container, 1); }
    static void SetAsLocked(engine::GameObject& container) { ShowOnly(container, 2); }

private:
    static void ShowOnly(engine::GameObject& container, std::size_t child);
};
