#pragma once
// The catapult that throws the submarine: its stand and barrel of the
// player's catapult level, the tilting top part, the piston whose width shows
// the draw, and the dotted aim line along the launch arc.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

class SubmarineGameView;

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

class SubmarineGameCatapult : public engine::Component {
public:
    static constexpr float DOTS_STEP = 40;

    void Init();
    void OnMoveFinger(float pistonX, float angle);
    void UpdateRatioByX(float x);
    void SetPistonX(float x);
    void UpdateDotTrace();
    void AddPistonBack();
    void SetDefaultAngle() { OnMoveFinger(192, 0); }
    // Resolves 0.05 seconds after the throw, while the piston is still moving back.
    engine::Promise<void> OnLaunch();
    void HideDotTrace();
    void SetAt(float x);

    float PistonRatio = 0;
    // The top part's tilt, normalised to 0 … 360 degrees, in radians.
    double AngleRad() const;
    engine::Transform* TopObject() const { return _topObject; }
    bool IsDotTraceShown() const;

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;
    std::vector<engine::GameObject*> _stoyki;
    std::vector<engine::GameObject*> _dula;
    engine::Transform* _topObject = nullptr;
    engine::RectTransform* _piston = nullptr;
    engine::GameObject* _dotTraceContainer = nullptr;

protected:
    void OnDestroy() override;

private:
    engine::Tween _pistonTween;
    engine::Tween _dotsFade;
};
