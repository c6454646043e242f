#pragma once
// Base of the widgets a player presses: an interactable flag that every canvas
// group above must allow as well, the pressed and hovered states, and becoming
// the event system's selected object when pressed.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // The own flag and every enabled canvas group above allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }
    RectTransform& GetRectTransform() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace engine
