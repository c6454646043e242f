#pragma once
// The parts of one decoration's clip in a completed story's strip: the
// decoration's picture and its buy button.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ButtonTextIcon;

class StoryCompleteWithDecorItemClipView : public engine::Component {
public:
    // Binds "EntityIcon" and "Btn" on the clip template's root.
    static StoryCompleteWithDecorItemClipView& Attach(engine::GameObject& root);

    // The picture's world position, where a bought decoration starts its flight.
    engine::Vector3 DropPoint() const;

    engine::Handle<engine::RectTransform> EntityIcon;
    engine::Handle<ButtonTextIcon> Btn;
};
