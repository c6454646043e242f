#pragma once
// A bookmark tab of the museum: it slides out when its bookmark is shown and
// back when another one is.

#include "engine/core/Color.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
} // namespace engine

class MuseumTabButton : public engine::Component {
public:
    // The tab on `root`, a button; its bookmark is the number that ends the node's name ("tab2"), 1 without one.
    static MuseumTabButton& Attach(engine::GameObject& root);

    void Activate();
    void Deactivate();

    int BookmarkID() const { return bookmarkID; }
    engine::Color BackgroundColor() const { return backgroundColor; }

    int bookmarkID = 1;
    float deactivatePosX = 22;
    float activatePosX = 0;
    float animationTime = 0.2f;

protected:
    void OnDestroy() override;

private:
    void SlideTo(float x);

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Color backgroundColor = engine::Color::White();
    engine::Tween _slide;
};
