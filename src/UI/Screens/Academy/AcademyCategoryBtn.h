#pragma once
// A category button along the top of the academy window: active it shows its
// active look and grows a little wider, and the other buttons go back.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class AcademyCategoryBtn : public engine::Component {
public:
    engine::Handle<engine::GameObject> activeIcon;
    engine::Handle<engine::GameObject> notAciveIcon;
    std::vector<engine::Handle<AcademyCategoryBtn>> BtnsToDeacivate;
    engine::Vector2 sizeOrigin;
    engine::Vector2 sizeExpandDelta{25, 0};
    float animationTime = 0.2f;
    engine::Tween expand;
    engine::Tween shrink;

    void ActivateBtn();
    void Deactivate();
    bool IsActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Tween SizeTo(engine::Vector2 size);

    engine::Handle<engine::RectTransform> _rect;
};
