#pragma once
// The repair tool over a building that can be upgraded: dropping it on the
// building, or tapping it, closes the panel and upgrades the building.

#include "UI/Panels/UiPanelBase.h"

#include "engine/scene/Handle.h"

class DragItemButton;

namespace engine {
class CanvasGroup;
} // namespace engine

class RepairPanel : public UiPanelBase {
public:
    // Set on the template.
    engine::Handle<DragItemButton> repair;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    DragItemButton* Repair() const { return repair.Get(); }
    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;

private:
    void OnRepair();
};
