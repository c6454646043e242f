#pragma once
// The run's background: layers of tiles that scroll at their own speeds and
// repeat forever, the fixed backdrop, and the two boundaries (the water
// surface on top, the sea bed below) that stay under the screen.

#include "engine/scene/Component.h"

#include <array>
#include <vector>

class SubmarineGameView;

namespace engine {
class BoxCollider2D;
class RectTransform;
} // namespace engine

class SubmarineGameBackContainer : public engine::Component {
public:
    static constexpr std::array<float, 4> SPEED_SCALE_X{0, 0, 0.5f, 0.75f};
    static constexpr std::array<float, 4> SPEED_SCALE_Y{0, 0, 0.25f, 0.5f};

    // Takes the layers' rectangles; the layout calls it once its parts are set.
    void CollectLayers();
    void OnEnterFrame();
    // Each boundary as wide as its own rectangle.
    void ResizeColliders();

    engine::BoxCollider2D* TopBoxCollider() const { return _topBoxCollider; }
    engine::BoxCollider2D* CrashBoxCollider() const { return _crashBoxCollider; }

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;
    engine::RectTransform* _back = nullptr;
    engine::RectTransform* _waterLine = nullptr;
    engine::RectTransform* _layer_0 = nullptr;
    engine::RectTransform* _layer_1 = nullptr;
    engine::RectTransform* _layer_2 = nullptr;
    engine::RectTransform* _Colliders = nullptr;
    engine::BoxCollider2D* _crashBoxCollider = nullptr;
    engine::BoxCollider2D* _topBoxCollider = nullptr;

private:
    void WrapFirstTile(engine::RectTransform& layer) const;

    std::vector<engine::RectTransform*> _layers;
};
