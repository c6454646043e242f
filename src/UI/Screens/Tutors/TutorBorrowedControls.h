#pragma once
// Controls a tutorial window takes from the feature window below it, to show
// them above its backdrop, and gives back where they were: the same parent
// and the same place among its children.

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class AbstractWindow;

class TutorBorrowedControls {
public:
    // Moves `item` into the window's content keeping its place on the screen;
    // `behindTheRest` puts it first there. A missing item or content is skipped.
    void Borrow(engine::GameObject* item, const AbstractWindow& window, bool behindTheRest = false);
    // Last borrowed first, so shared parents get their order back; items or parents gone meanwhile are skipped.
    void GiveBack();
    bool Empty() const { return _borrowed.empty(); }

private:
    struct Borrowed {
        engine::Handle<engine::GameObject> Item;
        engine::Handle<engine::GameObject> Parent;
        int SiblingIndex = 0;
    };

    std::vector<Borrowed> _borrowed;
};
