#pragma once
// Turns the present placement of the elements under it into stretching
// anchors, so that they scale with their parents from then on.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

class ImageAnchorsScaler : public engine::Component {
public:
    // Set on the template: also convert the own rectangle.
    bool includeSelf = false;

    // Converts every active rectangle of the subtree.
    void SetupAnchors();

private:
    static void Convert(engine::RectTransform& t);

    bool initialized = false;
    engine::Handle<engine::RectTransform> _rect;
};
