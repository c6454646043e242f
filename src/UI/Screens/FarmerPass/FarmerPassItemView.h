#pragma once
// A threshold of the pass window: its take button and its progress
// background. Least form: the parts the pass tutorials borrow; the threshold's
// prizes and opening come with the pass window's full build.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
} // namespace engine
class BasicButton;

class FarmerPassItemView : public engine::Component {
public:
    // Takes "Btn" and "ProgressBack" from the view's layout.
    void Bind();
    // Takes the threshold's prize; resolved at once until the pass window's
    // full build opens thresholds.
    engine::Promise<void> Open() { return engine::Promise<void>::Resolved(); }

    engine::Handle<BasicButton> Btn;
    engine::Handle<engine::RectTransform> ProgressBack;
};
