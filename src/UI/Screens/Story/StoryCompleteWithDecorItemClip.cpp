/*
 * Draws one locked decoration of a completed story, with its picture and price, and passes a press
 * on the price button to the window that owns the strip. The window makes the clip from a template
 * prepared by Attach and then calls SetData, which stores the decoration and the window before
 * drawing either part. The purchase itself happens in the window, which reads the decoration and
 * the flight's start back from the clip.
 */
#include "UI/Screens/Story/StoryCompleteWithDecorItemClip.h"
#include "UI/Screens/Story/StoryCompleteWithDecorItemClipView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Story/StoryCompleteWithDecorWindow.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

void StoryCompleteWithDecorItemClip::Attach(engine::GameObject& root)
{
    StoryCompleteWithDecorItemClipView& view = StoryCompleteWithDecorItemClipView::Attach(root);
    root.AddComponent<StoryCompleteWithDecorItemClip>().View = &view;
}

void StoryCompleteWithDecorItemClip::SetData(const UserStoryDecor& decor, StoryCompleteWithDecorWindow& win)
{
    _decor = decor;
    _win = &win;
    DrawBtn();
    DrawImg();
}

engine::Vector3 StoryCompleteWithDecorItemClip::DropPoint() const
{
    if (const StoryCompleteWithDecorItemClipView* view = View.Get()) {
        return view->DropPoint();
    }
    // Without a view the flight starts from the clip itself; z is 0 in either case.
    const engine::Vector3 world = GetTransform().Position();
    return {world.x, world.y, 0};
}

void StoryCompleteWithDecorItemClip::DrawBtn()
{
    StoryCompleteWithDecorItemClipView* view = View.Get();
    ButtonTextIcon* button = view != nullptr ? view->Btn.Get() : nullptr;
    if (button == nullptr) {
        return;
    }
    // SetData may run again on the same clip, and without the clear one press would then buy
    // twice.
    button->onClick().Clear();
    button->onClick().Subscribe([this](const engine::Unit&) {
        if (StoryCompleteWithDecorWindow* win = _win.Get()) {
            win->OnBuyDecor(*this);
        }
    });
    const std::shared_ptr<Item> item = _decor.Cost ? _decor.Cost->GetItem() : nullptr;
    // A decoration without a price keeps its picture but loses the button.
    button->GetGameObject().SetActive(_decor.Cost.has_value());
    if (!_decor.Cost) {
        return;
    }
    // A price whose item is unknown still shows its number, with no icon and no second
    // confirmation.
    button->SetDoubleConfirm(item != nullptr && item->IsMoney2());
    button->SetText(std::to_string(_decor.Cost->Count));
    if (item != nullptr && button->Icon() != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
}

void StoryCompleteWithDecorItemClip::DrawImg()
{
    const std::shared_ptr<ShopItemEntity> entry = _decor.Shop.ShopItem();
    StoryCompleteWithDecorItemClipView* view = View.Get();
    engine::RectTransform* icon = view != nullptr ? view->EntityIcon.Get() : nullptr;
    if (entry == nullptr || icon == nullptr) {
        return;
    }
    Utils::RemoveAllChilds(icon->GetGameObject());
    IconPlacer::InstantiateEntityIconInsideRect(*icon, entry->Entity().get(), 1, 5).Done();
}
