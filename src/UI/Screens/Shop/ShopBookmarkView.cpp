/*
 * Fills a shop tab's list with its sorted items and points the arrow at a chosen entry. The list
 * is built once, guarded by a shared flag: Init makes a view for every entry at once, while
 * InitAdvanced hands the data to a scroll list. Open scrolls to an entry and PointWhenShown waits
 * until that entry has a view. Much of this runs in later frames, so the callbacks hold handles
 * and check them again instead of keeping raw pointers.
 */
#include "UI/Screens/Shop/ShopBookmarkView.h"

#include "GameLogger.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/ArrowForUi.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Utils/Util.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The entry view of a row the arrow points at appears within a few frames; a list
// that never makes it must not keep a wait running for the window's whole life.
constexpr int SHOP_LIST_ARROW_WAIT_FRAMES = 300;

} // namespace

std::vector<std::shared_ptr<ShopItemEntity>> ShopBookmarkView::ShopItems() const
{
    return Bookmark != nullptr ? Bookmark->GetSortedItemsForShop(nullptr) : std::vector<std::shared_ptr<ShopItemEntity>>{};
}

void ShopBookmarkView::OnEnable()
{
    // Without a bookmark the flag stays unset, so a later enabling can still build the list.
    if (!initialized && Bookmark != nullptr) {
        InitAdvanced();
    }
}

void ShopBookmarkView::Init()
{
    if (initialized || Bookmark == nullptr || !content || !shopItemView) {
        return;
    }
    initialized = true;
    // Whatever the content already holds is removed, leaving only the entries created below.
    Utils::RemoveAllChilds(content->GetGameObject());
    for (const auto& entry : ShopItems()) {
        auto* view = shopItemView->Instantiate(&content->GetGameObject()).GetComponent<ShopItemView>();
        if (view != nullptr) {
            view->dragPlane = dragPlane;
            view->endDragArea = endDragArea;
            view->SetData(entry);
        }
    }
}

void ShopBookmarkView::InitAdvanced()
{
    // There is no guard here; OnEnable checks the flag before calling.
    initialized = true;
    if (engine::ScrollRect* rect = scrollRect.Get()) {
        if (ShopPlayer::InMainTutor()) {
            rect->SetVertical(false);
        } else {
            Util::SetPlatformSetting(*rect);
        }
    }
    _data.clear();
    for (const auto& entry : ShopItems()) {
        _data.push_back(entry);
    }
    if (ScrollViewAdvanced* list = scroll.Get()) {
        // Set before the list's Init runs in the next frame, so rows made there already get their
        // drag areas. The two values are captured by copy, so the callback does not depend on this
        // view.
        list->OnCreate = [plane = dragPlane, area = endDragArea](ScrollItemViewContent& made) {
            if (auto* view = dynamic_cast<ShopItemView*>(&made)) {
                view->dragPlane = plane;
                view->endDragArea = area;
            }
        };
    }
    engine::Handle<ShopBookmarkView> self(this);
    engine::Waits::NextFrame().Done([self] {
        if (ShopBookmarkView* alive = self.Get(); alive != nullptr && alive->scroll) {
            // The list receives the address of the member, so the data must be a field that
            // outlives this callback.
            alive->scroll->Init(&alive->_data);
        }
    });
}

ShopItemView* ShopBookmarkView::GetShopItemViewByIndex(int index)
{
    ScrollViewAdvanced* list = scroll.Get();
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->Items().size())) {
        return nullptr;
    }
    ScrollItemViewAdvanced* row = list->Items()[static_cast<std::size_t>(index)].Get();
    if (row == nullptr) {
        return nullptr;
    }
    // A row without content is asked to build it, so this lookup can create the view it returns.
    // Null means the row or its content is not there yet, or is of another type.
    if (!row->Content) {
        row->OnVisible();
    }
    return dynamic_cast<ShopItemView*>(row->Content.Get());
}

void ShopBookmarkView::SetNormalizedPosition(float verticalNormalizedPosition)
{
    if (engine::ScrollRect* rect = scrollRect.Get()) {
        rect->SetVerticalNormalizedPosition(verticalNormalizedPosition);
    }
}

void ShopBookmarkView::Open(
    int index, ArrowForUi* arrow, bool disableOnClick, float disableDelay, engine::RectTransform* parentTransform)
{
    engine::Handle<ShopBookmarkView> self(this);
    engine::Handle<ArrowForUi> hand(arrow);
    engine::Handle<engine::RectTransform> parent(parentTransform);
    engine::Waits::NextFrame().Done([self, index, hand, disableOnClick, disableDelay, parent] {
        ShopBookmarkView* alive = self.Get();
        const int count = alive != nullptr ? static_cast<int>(alive->ShopItems().size()) : 0;
        if (count == 0) {
            return;
        }
        // An index out of range moves to the nearest entry: of five items, -1 becomes 0 and 99
        // becomes 4.
        const int at = std::clamp(index, 0, count - 1);
        engine::Waits::NextFrame().Done([self, at, count] {
            if (ShopBookmarkView* list = self.Get()) {
                // The first entry maps to 1 and the last to 0; of five items, index 2 gives 1 -
                // 2/4 = 0.5. A single item is handled apart because the divisor would be zero.
                list->SetNormalizedPosition(count == 1 ? 1.0f : 1.0f - static_cast<float>(at) / static_cast<float>(count - 1));
            }
        });
        if (ArrowForUi* shown = hand.Get()) {
            shown->GetGameObject().SetActive(false);
        }
        alive->PointWhenShown(at, hand, disableOnClick, disableDelay, parent);
    });
}

void ShopBookmarkView::PointWhenShown(int index, engine::Handle<ArrowForUi> arrow, bool disableOnClick,
    float disableDelay, engine::Handle<engine::RectTransform> parentTransform)
{
    engine::Handle<ShopBookmarkView> self(this);
    // Shared pointers let the wait condition and the completion callback work on the same result
    // and counter.
    auto view = std::make_shared<engine::Handle<ShopItemView>>();
    auto framesLeft = std::make_shared<int>(SHOP_LIST_ARROW_WAIT_FRAMES);
    engine::Waits::Until([self, index, view, framesLeft] {
        ShopBookmarkView* alive = self.Get();
        // Starting from 300, the condition makes up to 300 lookups and gives up on the next check.
        // Giving up also ends the wait, leaving the handle empty for the callback below to report.
        if (alive == nullptr || --*framesLeft < 0) {
            return true;
        }
        *view = alive->GetShopItemViewByIndex(index);
        return static_cast<bool>(*view);
    }).Done([view, arrow, disableOnClick, disableDelay, parentTransform, index] {
        ShopItemView* entry = view->Get();
        if (entry == nullptr) {
            GameLogger::warning("Shop list shows no entry at " + std::to_string(index) + " for the arrow");
            return;
        }
        ArrowForUi* hand = arrow.Get();
        if (hand == nullptr || !entry->arrowTransform) {
            return;
        }
        // The parent is optional, and one destroyed during the wait is treated like none.
        engine::GameObject* actual = parentTransform ? &parentTransform->GetGameObject() : nullptr;
        hand->Init(&entry->arrowTransform->GetGameObject(), actual, nullptr);
        if (disableOnClick) {
            hand->SetDisableOnClick();
        }
        if (disableDelay > 0) {
            hand->SetDisableDelay(disableDelay);
        }
    });
}
