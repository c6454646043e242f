#pragma once
// A drag item and a button as one control: a successful drop and a plain tap
// both count as success.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class DragItem;
class ItemCountView;

namespace engine {
class Button;
}

class DragItemButton : public engine::Component {
public:
    engine::Handle<DragItem> drag;
    engine::Handle<engine::Button> btn;
    // Shows what is dragged.
    engine::Handle<ItemCountView> itemCountView;
    engine::Event<DragItemButton&> SuccessEvent;

    // Panels drop every handler before binding the button to a new contract.
    void ClearEventSubscriptions() { SuccessEvent.Clear(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RaiseSuccess() { SuccessEvent.Invoke(*this); }

    engine::Disposable _dragSuccess;
    engine::Disposable _click;
};
