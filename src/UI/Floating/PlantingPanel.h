#pragma once
// The panel over a tapped crop field or fish pond. With the object empty it
// shows the crops it can grow, in pages of cells: a tap plants the crop on the
// object, a drag plants it on every object of its kind the finger passes over
// that can take it. With a crop on it the panel shows the harvest tool: a tap
// harvests the object, a drag every ready one under the finger. Planting and
// harvesting go through the objects' own operations.

#include "UI/Floating/IsoObjectHoverController.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Contract;
class DragItemButton;
class MapObjectField;
class MapObjectFishSlot;
class MapObjectProductionAbstract;
class PlantingItemView;
class TabPagesSelectorDynamic;
class UserMapObjectSlot;
struct ItemCount;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class PlantingPanel : public UiPanelBase, public Interfaces::IInitableOnPagePanel {
public:
    using FieldHover = IsoObjectHoverController<MapObjectField>;
    using NetHover = IsoObjectHoverController<MapObjectFishSlot>;

    static constexpr float TIMER_INTERVAL = 0.5f;
    // Distance from the press point, in screen widths, at which the harvest tool leaves its place.
    static constexpr float COLLECT_VICINITY = 0.05f;

    // Set on the template.
    engine::Handle<engine::Text> fieldName;
    engine::Handle<engine::Text> fieldLifeTimerText;
    engine::Handle<engine::RectTransform> constrains;
    engine::Handle<DragItemButton> collect;
    engine::Handle<engine::Image> collectIcon;
    engine::Handle<engine::Image> collectBack;
    std::optional<engine::Sprite> fishCollectSprite;
    std::optional<engine::Sprite> plantCollectSprite;
    engine::Handle<engine::GameObject> topPanel;
    engine::Handle<engine::GameObject> botPanel;
    std::vector<engine::Handle<PlantingItemView>> dragItems;
    engine::Handle<TabPagesSelectorDynamic> _tabPagesSelector;

    // The prepared crop list.
    std::vector<std::shared_ptr<Contract>> contracts;

    engine::GameObject& Init(::MapObject* obj) override { return Init(obj, 0); }
    engine::GameObject& Init(::MapObject* obj, int currentPage) override;
    void UpdatePanel() override {}
    void Close() override;

    int Page() const { return _page; }
    // Wraps the value around the pages; a page other than the shown one is filled.
    void Page(int value);
    int PagesCount() const;
    // Fills the cells with page p's crops.
    void SetPage(int p);
    PlantingItemView* GetDragItem(int index) const;
    int GetDraItemsCount() const { return static_cast<int>(dragItems.size()); }
    DragItemButton* DragItem() const { return collect.Get(); }
    FieldHover* FieldHoverController() const { return _fieldHover.get(); }
    NetHover* NetHoverController() const { return _netHover.get(); }
    engine::ReactiveProperty<bool>& CollectLeftVicinity() { return _collectLeftVicinity; }
    MapObjectProductionAbstract* Production() const { return production.Get(); }

    void PlantClick(PlantingItemView& cell);
    void RunContract(MapObjectProductionAbstract* prod, const std::shared_ptr<Contract>& c, engine::Transform& textPos);
    void CollectClick();
    bool TryCollect(MapObjectProductionAbstract* f);
    void StartPlanting(const std::shared_ptr<Contract>& contract, engine::Transform& dragItem);
    void StartCollecting();
    // Every crop unlocked at the player's level and those of the next unlock
    // level, by unlock level, catalogue order kept among equals.
    static std::vector<std::shared_ptr<Contract>> PreprocessContracts(std::vector<std::shared_ptr<Contract>> c);
    void PlaySoundSwap();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void InitAsCollecting(UserMapObjectSlot& slot);
    void InitAsPlanting(int currentPage);
    void WatchCell(PlantingItemView& cell);
    void OnCellLeftVicinity(PlantingItemView& cell, bool left);
    void OnCellDragging(PlantingItemView& cell, bool dragging);
    void WatchCollectTool();
    void OnCollectLeftVicinity(bool left);
    void CloseIfSomeActivated();
    bool CanAdd(MapObjectProductionAbstract& object) const;
    void ShowToolSprite(const std::optional<engine::Sprite>& sprite);
    // Hands each object the drag takes to `onAdded`, on the controller of the tapped object's kind.
    void ArmDragTargets(const std::function<void(MapObjectProductionAbstract&)>& onAdded);
    template <class Hover>
    void ArmDragTargets(Hover& hover, const std::function<void(MapObjectProductionAbstract&)>& onAdded);
    void ResetHoverControllers();
    void DisposeHoverControllers();
    void StartLifeTimer();
    void RefreshLifeTimer();
    void CloseThroughHost();
    void SetPageSelectorShown(bool shown);
    static void OpenNotEnoughSpace(const ItemCount& yield);

    engine::Handle<MapObjectProductionAbstract> production;
    engine::Handle<MapObjectField> field;
    engine::Handle<MapObjectFishSlot> fishNet;
    std::unique_ptr<FieldHover> _fieldHover;
    std::unique_ptr<NetHover> _netHover;
    engine::ReactiveProperty<bool> _collectLeftVicinity{false};
    bool _canGrow = false;
    bool _canCollect = false;
    std::shared_ptr<Contract> _lastContract;
    int _page = -1;
    engine::Disposable _pageWatch;
    engine::Disposable _updateTimer;
    engine::Disposable hoveredOverTargetSubscription;
    engine::Disposable _pressWatch;
    engine::Disposable _collectClick;
    engine::CompositeDisposable _cellClicks;
    engine::CompositeDisposable _awakeSubscriptions;
};
