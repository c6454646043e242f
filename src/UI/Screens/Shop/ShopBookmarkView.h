#pragma once
// One list of the build shop: the entries of one shop bookmark in shop order,
// filled once, the first time the list shows, into a virtualised list that
// makes entry views only for the rows in sight.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine
class ArrowForUi;
class ScrollViewAdvanced;
class ShopBookmark;
class ShopItemEntity;
class ShopItemView;

class ShopBookmarkView : public engine::Component {
public:
    // The entry template, for the direct fill.
    std::optional<engine::Template> shopItemView;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<ScrollViewAdvanced> scroll;
    engine::Handle<engine::RectTransform> dragPlane;
    engine::Handle<engine::RectTransform> endDragArea;
    std::shared_ptr<ShopBookmark> Bookmark;
    bool initialized = false;

    // The bookmark's entries in display order; none without a bookmark.
    std::vector<std::shared_ptr<ShopItemEntity>> ShopItems() const;
    // Fills `content` at once with one entry view per entry.
    void Init();
    // Fills the virtualised list; runs the first time the list becomes active.
    void InitAdvanced();
    // The entry view at the list's row, its content made when the row has none yet.
    ShopItemView* GetShopItemViewByIndex(int index);
    // Scrolls to the entry and, once its view exists, points the arrow at it.
    void Open(int index, ArrowForUi* arrow, bool disableOnClick, float disableDelay, engine::RectTransform* parentTransform);
    void SetNormalizedPosition(float verticalNormalizedPosition);

protected:
    void OnEnable() override;

private:
    void PointWhenShown(int index, engine::Handle<ArrowForUi> arrow, bool disableOnClick, float disableDelay,
        engine::Handle<engine::RectTransform> parentTransform);
    std::vector<std::shared_ptr<void>> _data;
};
