#pragma once
// A pressable widget: a click on it while it is interactable (its canvas
// groups included) is pushed to the OnClick stream. Subscribers may also push
// to the stream themselves to run the click in code. The stream itself can be
// put aside and replaced by a fresh one, listeners and all.

#include "engine/core/Reactive.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Subject<Unit>& OnClick() { return *_onClick; }
    // Installs `next` (a fresh stream when null) and returns the previous one.
    std::shared_ptr<Subject<Unit>> SwapOnClick(std::shared_ptr<Subject<Unit>> next = nullptr);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::shared_ptr<Subject<Unit>> _onClick = std::make_shared<Subject<Unit>>();
};

} // namespace engine
