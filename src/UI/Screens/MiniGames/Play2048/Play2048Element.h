#pragma once
// The view of one element on the 2048 board: its value 2^n and picture, and
// its slide, appear and merge animations.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <memory>

class ICell;

namespace engine {
class Image;
class Text;
} // namespace engine

class Play2048Element : public engine::Component {
public:
    static constexpr float ANIM_TIME = 0.5f;

    // Set with the layout.
    engine::Text* textValue = nullptr;
    engine::Image* image = nullptr;

    bool Reserved = false;
    std::shared_ptr<ICell> Cell;
    engine::Tween currentAnimation;

    void SetCell(std::shared_ptr<ICell> cell);
    void UpdateVisual();
    void TurnVisual(bool visual);
    engine::Promise<void> Move(engine::Vector2 position, float time);
    engine::Promise<void> AppearAnimation();
    engine::Promise<void> CollideAnimation();

protected:
    void OnDestroy() override;

private:
    engine::Tween _move;
};
