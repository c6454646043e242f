#pragma once
// A row of flag marks showing a count, or a fraction of the row.

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class PartyGuestBar : public engine::Component {
public:
    // Left to right; filled from the view's template.
    std::vector<engine::GameObject*> elements;

    int Count() const { return static_cast<int>(elements.size()); }
    // Mark i shows while i < count.
    void Init(int count);
    // floor(Count × progress) marks.
    void Init(float progress);
};
