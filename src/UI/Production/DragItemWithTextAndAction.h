#pragma once
// A draggable cell with an icon and a count that runs its action when it is
// dropped on the panel or tapped; a failed drop runs nothing.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

class DragItem;
class ItemCountView;

namespace engine {
class Button;
class Image;
} // namespace engine

class DragItemWithTextAndAction : public engine::Component {
public:
    // Set on the template.
    engine::Handle<DragItem> drag;
    engine::Handle<engine::Image> icon;
    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::Button> btn;

    std::function<void()> OnSuccess;

    // The drag item, the icon, the count view and the button together.
    void SetActive(bool show);
    // Tapping and dragging, with the icon's normal or disabled look.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunAction() const;

    bool _enabled = true;
    engine::CompositeDisposable _listeners;
};
