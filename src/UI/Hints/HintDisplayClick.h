#pragma once
// Opens its hint on a click on the element; a press anywhere but on the hint
// itself closes it.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/core/Disposable.h"
#include "engine/ui/EventHandlers.h"

class HintDisplayClick : public HintDisplayBase, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnHideHint() override;

private:
    engine::Disposable _outsideWatcher;
};
