#pragma once
// A button with a draggable item: its success event fires when the item is
// dropped on its target and when the button itself is tapped.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class BasicButton;

namespace engine {
class Image;
} // namespace engine

class DragItemButton : public engine::Component {
public:
    // Set on the template: the button and the item's picture.
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Image> itemImage;

    engine::Event<> SuccessEvent;

    // Removes every success handler.
    void ClearEventSubscriptions() { SuccessEvent.Clear(); }
    // The item was dropped on its target.
    void OnDragSuccess() { SuccessEvent.Invoke(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
