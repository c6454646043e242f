#pragma once
// One entry of the build shop: a map entity's shop entry drawn in one of ten
// states (level, academy, limits, map storage, lock), its "new" mark, and the
// gestures that hand it to the map editor: a drag out of the list or a tap.
// Entries in the unlock state are unlocked for their cost instead. All entry
// views share one dragging count, so only one entry is dragged at a time.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class DragItem;
class DragItemWIthScroll;
class Entity;
class ShopItemEntity;
class ShopItemState;

class ShopItemView : public ScrollItemViewContent {
public:
    static constexpr std::string_view NONE_STATE = "";
    static constexpr std::string_view AVAILABLE_STATE = "available_state";
    static constexpr std::string_view FREE_STATE = "free_state";
    static constexpr std::string_view MAX_STATE = "max_state";
    static constexpr std::string_view NEED_ACADEMY_STATE = "need_academy_state";
    static constexpr std::string_view NEED_LEVEL_STATE = "need_level_state";
    static constexpr std::string_view PLUS_LEVEL_STATE = "plus_level_state";
    static constexpr std::string_view STORAGE_STATE = "storage_state";
    static constexpr std::string_view UNLOCK_STATE = "unlock_state";
    static constexpr std::string_view LOCKED_STATE = "locked_state";
    static constexpr std::array<std::string_view, 4> TOUCHABLE_STATES{
        AVAILABLE_STATE, FREE_STATE, STORAGE_STATE, UNLOCK_STATE};
    static constexpr std::array<std::string_view, 9> ALL_STATES{AVAILABLE_STATE, FREE_STATE, MAX_STATE,
        NEED_ACADEMY_STATE, NEED_LEVEL_STATE, PLUS_LEVEL_STATE, STORAGE_STATE, UNLOCK_STATE, LOCKED_STATE};
    // Seconds of real time after which a shown "new" mark is cleared.
    static constexpr float NEW_MARK_CLEAR_DELAY = 2.0f;
    static constexpr float NEW_MARK_FADE = 0.3f;

    engine::Handle<engine::RectTransform> icon;
    engine::Handle<engine::Image> notif_icon;
    engine::Handle<engine::RectTransform> arrowTransform;
    std::map<std::string, engine::Handle<ShopItemState>, std::less<>> shopItemStatesByStateName;
    engine::Handle<DragItem> dragItem;
    engine::Handle<DragItemWIthScroll> dragItemWIthScroll;
    // Given by the list that holds the entry.
    engine::Handle<engine::RectTransform> dragPlane;
    engine::Handle<engine::RectTransform> endDragArea;

    // The data is the shop entry; the view also takes the list's drag plane and end-drag area.
    void SetData(const std::shared_ptr<void>& data) override;
    void Init(std::shared_ptr<ShopItemEntity> item);

    const std::shared_ptr<ShopItemEntity>& ShopItem() const { return _shopItem; }
    std::string_view CurrentState() const { return currentState; }
    ShopItemState* CurrentShopItemState() const;
    bool touchable() const;
    bool onlyClickable() const { return currentState == UNLOCK_STATE; }
    bool touchEnabled() const { return touchable() && !onlyClickable(); }
    // Whether the drag components are on.
    bool DragEnabled() const;

    // The first of the state rules that applies to the entry, for the signed-in player.
    static std::string_view CalculateState(const ShopItemEntity& item);
    // How many entries are being dragged, over all shop windows.
    static const engine::ReactiveProperty<int>& DraggingItemsCount() { return _draggingItemsCount; }
    // Forgets every drag in progress; for a fresh start (tests, a reload).
    static void ResetDragging();

    // The build the entry starts, by drag (following the pointer) or by tap.
    void StartBuild(bool isDrag);
    // The unlock of an entry in the unlock state, for its cost.
    void Unlock();

    // Shared with the compact entry view.
    struct DragParts {
        DragItem* Drag = nullptr;
        DragItemWIthScroll* WithScroll = nullptr;
    };
    // The drag components on the template's "dragItem" node, lifting `icon`
    // out of the list and ending as a success when the drag is called off;
    // none without the node.
    static DragParts AttachDrags(engine::GameObject& root, const engine::Handle<engine::RectTransform>& icon);
    // Sets the "new" mark's alpha for the entry's entity, at once or by a fade kept in `anim`.
    static void FadeNewMark(engine::Tween& anim, engine::Image* mark, const ShopItemEntity* item, bool instant);
    // The list's drag plane and end-drag area, on the entry's drag.
    static void SetDragTargets(DragItem* drag, const engine::Handle<engine::RectTransform>& plane,
        const engine::Handle<engine::RectTransform>& endArea);
    // The editor places the entry near the screen centre and the camera follows it.
    static void StartBuildByTap(const std::shared_ptr<ShopItemEntity>& item);
    static void EnableDrags(DragItem* drag, DragItemWIthScroll* withScroll, bool enabled);
    // Chains the entity's icon into `place` after `previous`; the owner's object is named after the entity.
    static engine::Promise<void> LoadEntityIcon(engine::Promise<void> previous, engine::Handle<engine::Component> owner,
        engine::Handle<engine::RectTransform> place, std::shared_ptr<Entity> entity, bool locked);

    ~ShopItemView() override;

protected:
    void OnDestroy() override;

private:
    void EndSubscriptions();
    void InitOnce();
    void DrawByState();
    void DrawStateTexts(const ShopItemState& state) const;
    void DrawPrice(const ShopItemState& state) const;
    void LoadIcon();
    void UpdateNotif(bool instant);
    void ClearNewMarkLater();
    void SetDragEnabled(bool enabled);
    void SubscribeDragging();
    void OnClick();
    bool Available() const;
    void AddToDragging();
    void RemoveFromObservable();

    static std::vector<ShopItemView*> _draggingItems;
    static engine::ReactiveProperty<int> _draggingItemsCount;

    std::shared_ptr<ShopItemEntity> _shopItem;
    std::string_view currentState = NONE_STATE;
    engine::Tween anim;
    engine::Promise<void> iconLoadPromise = engine::Promise<void>::Resolved();
    bool init = false;
    bool _available = false;
    engine::Disposable _dragSubscribe;
    engine::Disposable _newChanged;
    engine::CompositeDisposable _onceSubscriptions;
};
