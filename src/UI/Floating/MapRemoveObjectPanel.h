#pragma once
// The panel over an obstacle of the farm: its removal tool (dropped on the
// obstacle or tapped), removal for story energy, and removal after an advert.
// Every tool or energy attempt closes the panel; a tool removal that lacks
// tools offers them in the resources alert, whose purchase removes the obstacle.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Handle.h"

#include <optional>

class DragItem;
class DragItemButton;
class ItemCountView;
class MapObjectPresetRemovable;

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class MapRemoveObjectPanel : public UiPanelBase {
public:
    // The count views look icons up under "img/": this is "img/icons/Energy".
    static constexpr const char* ENERGY_ICON = "icons/Energy";

    // Set on the template.
    engine::Handle<DragItem> dragItem;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::RectTransform> countParent;
    engine::Handle<DragItemButton> dragEnergy;
    engine::Handle<ItemCountView> realRemoveEnergy;
    engine::Handle<DragItemButton> removeAd;

    // Read by tutorials.
    ::DragItem* GetDragItem() const { return dragItem.Get(); }
    DragItemButton* DragEnergy() const { return dragEnergy.Get(); }
    const std::optional<engine::Promise<std::optional<engine::Sprite>>>& LoadImagePromise() const
    {
        return _loadImagePromise;
    }

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void UpdatePanel() override {}

    void InitEnergyView();
    void TryRemove();
    void TryRemoveForEnergy();
    void TryRemoveForAdv();
    void OnDragSuccess() { TryRemove(); }
    void EnergyDragSuccess() { TryRemoveForEnergy(); }
    void RemoveAd_SuccessEvent();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitTool();
    void InitAdvert();

    // The obstacle may go while the panel or the resources alert is open.
    engine::Handle<MapObjectPresetRemovable> removable;
    std::optional<engine::Promise<std::optional<engine::Sprite>>> _loadImagePromise;
    engine::Disposable _toolDropped;
    engine::Disposable _toolTapped;
};
