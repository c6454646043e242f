#pragma once
// A pressable widget: a click on it while it is interactable (its canvas
// groups included) is pushed to the OnClick stream. Subscribers may also push
// to the stream themselves to run the click in code.

#include "engine/core/Reactive.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Subject<Unit>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Subject<Unit> _onClick;
};

} // namespace engine
