#pragma once
// An on/off widget: a click flips it (a toggle group may keep it on), its
// graphic (a check mark) is shown while it is on, and every change of value is
// pushed to OnValueChanged unless set without notification.

#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Subject<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    engine::Graphic* Graphic() const { return _graphic.Get(); }
    void SetGraphic(engine::Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Subject<bool> _onValueChanged;
    Handle<ToggleGroup> _group;
    Handle<engine::Graphic> _graphic;
};

} // namespace engine
