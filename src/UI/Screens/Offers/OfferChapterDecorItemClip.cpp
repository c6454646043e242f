/*
 * Fills one clip of the decoration strip and passes its buy press on to the window. Attach pairs
 * the clip with a view shared with the story screen, SetData stores the entry and draws button and
 * picture, and the window later reads the entry and the drop point back from the clip.
 */
#include "UI/Screens/Offers/OfferChapterDecorItemClip.h"

#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferChapterDecorWindow.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClipView.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

constexpr float CLIP_ICON_BORDER = 5;

} // namespace

void OfferChapterDecorItemClip::Attach(engine::GameObject& root)
{
    StoryCompleteWithDecorItemClipView& view = StoryCompleteWithDecorItemClipView::Attach(root);
    root.AddComponent<OfferChapterDecorItemClip>().View = &view;
}

void OfferChapterDecorItemClip::SetData(std::shared_ptr<::ShopItemEntity> shopItemEntity, OfferChapterDecorWindow& win)
{
    _shopItemEntity = std::move(shopItemEntity);
    _win = &win;
    StoryCompleteWithDecorItemClipView* view = View.Get();
    if (view == nullptr || _shopItemEntity == nullptr) {
        return;
    }
    if (ButtonTextIcon* button = view->Btn.Get()) {
        // SetData may run again on the same clip, so the old handler goes first; otherwise one
        // press would buy more than once.
        _click.Dispose();
        button->onClick().Clear();
        _click = button->onClick().Subscribe([this](const engine::Unit&) {
            if (OfferChapterDecorWindow* window = _win.Get()) {
                window->OnBuyDecor(*this);
            }
        });
        // An entry without a lock, or whose lock has no price, hides the button. A price of 50
        // shows as "50".
        const std::optional<ItemCount> price = _shopItemEntity->Locker ? _shopItemEntity->Locker->Price() : std::nullopt;
        button->GetGameObject().SetActive(price.has_value());
        if (price) {
            const std::shared_ptr<Item> item = price->GetItem();
            button->SetDoubleConfirm(item != nullptr && item->IsMoney2());
            button->SetText(std::to_string(price->Count));
            if (item != nullptr && button->Icon() != nullptr) {
                IconPlacer::LoadItemImage(button->Icon(), *item).Done();
            }
        }
    }
    if (engine::RectTransform* icon = view->EntityIcon.Get()) {
        // The icon is instantiated as a child, so a picture from an earlier fill has to be removed
        // or the two would overlap.
        Utils::RemoveAllChilds(icon->GetGameObject());
        IconPlacer::InstantiateEntityIconInsideRect(*icon, _shopItemEntity->Entity().get(), 1, CLIP_ICON_BORDER).Done();
    }
}

engine::Vector3 OfferChapterDecorItemClip::DropPoint() const
{
    // Without a view the clip's own position serves as the start of the drop.
    if (const StoryCompleteWithDecorItemClipView* view = View.Get()) {
        return view->DropPoint();
    }
    return GetTransform().Position();
}
