#pragma once
// The finished-product icon over a fish slot: while the slot's model slot
// holds a ready catch, the icon shows its product; a tap acts like a tap on
// the slot. The slot is polled four times a second.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;
class MapObjectFishSlot;

namespace engine {
class Image;
} // namespace engine

class FishFinishIcon : public UiPanelBase {
public:
    static constexpr float UPDATE_PERIOD = 0.25f;

    // Set on the template.
    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> btn;

    using UiPanelBase::Init;
    // Binds the icon to the fish slots and polls them from now on.
    engine::GameObject& Init(::MapObject* obj) override;
    void UpdatePanel() override {}
    void OnClick();
    bool IsShown() const { return lastUpdateShown; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Tick();
    const MapObjectFishSlot* Pond() const;

    engine::Disposable update;
    engine::Disposable _click;
    bool lastUpdateShown = false;
};
