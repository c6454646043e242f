#pragma once
// A threshold of the pass window: its take button and its progress
// background. Least form: the parts the pass tutorials borrow; the threshold's
// prizes and opening come with the pass window's full build.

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

    engine::Handle<BasicButton> Btn;
    engine::Handle<engine::RectTransform> ProgressBack;
};
