#pragma once
// The field timer panel with a booster: a tap on it, or a drag that reaches the
// tapped object, finishes the object's production with a charge of its
// speed-up house. While the booster is dragged the timer stays as it is.

#include "UI/Floating/IsoObjectHoverController.h"
#include "UI/Floating/MapProcessPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

class BasicButton;
class DragItem;
class MapObjectProductionAbstract;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MapProcessFieldPanelWithDraggable : public MapProcessPanel {
public:
    using HoverController = IsoObjectHoverController<MapObjectProductionAbstract>;

    // Set on the template.
    engine::Handle<DragItem> drag;
    engine::Handle<BasicButton> dragButton;
    // The booster charges.
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> speedupTime;
    engine::Handle<engine::GameObject> dragContent;
    engine::Handle<engine::GameObject> notDragContent;

    HoverController* ProductionHoverController() const { return _productionHoverController.get(); }

    using MapProcessPanel::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void Refresh() override;
    void Close() override;

protected:
    void OnDestroy() override;

private:
    bool OfferBooster() const;
    void SetupBooster(::MapObject& obj);
    void BoostByTap();
    void OnDragging(bool dragging);
    void SetupGetters();
    bool IsDragged();
    int BoosterCount() const;
    void DisposeBooster();

    engine::Handle<MapObjectProductionAbstract> production;
    std::unique_ptr<HoverController> _productionHoverController;
    engine::CompositeDisposable sub;
    engine::Disposable _tap;
};
