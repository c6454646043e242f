#pragma once
// A compact build shop entry: the entity's name, icon and price, or what
// keeps it from being built (its limit, the level that raises it, copies in
// the map storage); a drag or a tap hands it to the map editor.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class DragItem;
class DragItemWIthScroll;
class Entity;
class ItemCountView;
class ShopItemEntity;

class ShopItemViewAdvanced : public ScrollItemViewContent {
public:
    static constexpr const char* TEMPLATE_PATH = "Windows/ShopItemViewAdvanced";

    // What the list gives the view: the entry, and the list's drag plane and end-drag area.
    struct EntryData {
        std::shared_ptr<ShopItemEntity> Item;
        engine::Handle<engine::RectTransform> DragPlane;
        engine::Handle<engine::RectTransform> EndDragArea;
    };

    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtPriceDesc;
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> priceFree;
    engine::Handle<engine::Text> maxText;
    engine::Handle<engine::GameObject> priceLock;
    engine::Handle<ItemCountView> priceItemCount;
    engine::Handle<engine::RectTransform> icon;
    engine::Handle<engine::Image> notif_icon;
    engine::Handle<DragItem> dragItem;
    engine::Handle<DragItemWIthScroll> dragItemWIthScroll;

    // The data is an EntryData.
    void SetData(const std::shared_ptr<void>& data) override;
    const std::shared_ptr<ShopItemEntity>& ShopItem() const { return _shopItem; }

    // The build of the entry, placed near the screen centre however it was started.
    void StartBuild();

    // The view and its fields on a copy of the template.
    static void Attach(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void InitOnce();
    void SetupPrice();
    void SetupLimit(const Entity& entity);
    void UpdateNotif(bool instant);

    std::shared_ptr<ShopItemEntity> _shopItem;
    engine::Tween anim;
    engine::Promise<void> _iconLoadPromise = engine::Promise<void>::Resolved();
    bool init = false;
    engine::Disposable _newChanged;
    engine::CompositeDisposable _onceSubscriptions;
};
