#pragma once
// A five-star rating row: the stars up to a score light up, and the top score
// shows its own background. The score must not exceed the stars it is given.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

class StarButtons : public engine::Component {
public:
    static constexpr int STARS = 5;

    // In star order, at least five.
    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<engine::GameObject> normalRateBack;
    // Kept with the resource; the row does not use it.
    engine::Handle<engine::GameObject> lowRateBack;

    void ResetStars();
    void SetStars(int score);

protected:
    void Start() override { ResetStars(); }

private:
    void Light(int index, float alpha);
};
