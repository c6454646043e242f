/*
 * Keeps an item, its counts and an optional replacement icon path, and brings the icon and the
 * count label in line with them. SetItemCount settles the path, then goes through SetItem for the
 * picture and SetCount for the text, or through ShowEmpty when there is no item. Loads finish
 * later, so each one carries a check against the state the view has by then.
 */
#include "UI/General/ItemCountView.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

ItemCountView::IconPromise ItemCountView::SetItem(std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath)
{
    // The path is taken with a different item; for the item already held, the argument is dropped
    // and the stored path stays.
    if (item != _item) {
        _replaceIconPath = std::move(replaceIconPath);
    }
    if (!item) {
        if (HideIfNull && icon) {
            icon->GetGameObject().SetActive(false);
        }
        _item.reset();
        return IconPromise::Resolved(std::nullopt);
    }
    if (!icon) {
        _item = std::move(item);
        return IconPromise();
    }
    icon->GetGameObject().SetActive(true);
    if (item == _item) {
        return IconPromise::Resolved(icon->GetSprite());
    }
    // Stored before the load starts, because LoadIcon reads _item and its check compares against
    // it.
    _item = std::move(item);
    return LoadIcon();
}

ItemCountView::IconPromise ItemCountView::LoadIcon()
{
    // The callbacks may run after the view is gone, so they hold a handle and test it before
    // reading a member.
    engine::Handle<ItemCountView> self(this);
    IconPromise load;
    if (_replaceIconPath) {
        std::string path = *_replaceIconPath;
        load = IconPlacer::LoadFromAssets(icon.Get(), BASE_PATH + path, true, true,
            [self, path] { return self && self->_replaceIconPath == path; });
    } else {
        std::shared_ptr<Item> item = _item;
        load = IconPlacer::LoadItemImage(
            icon.Get(), *item, [self, item] { return self && !self->_replaceIconPath && self->_item == item; });
    }
    // The count follows the picture: it is shown when the load gave a sprite and hidden when it
    // gave none.
    return load.Then([self](const std::optional<engine::Sprite>& sprite) {
        if (self && self->count) {
            self->count->GetGameObject().SetActive(sprite.has_value());
        }
        return sprite;
    });
}

void ItemCountView::SetCount(int c)
{
    // _count starts at 0, so the flag lets a first SetCount(0) through to write "0"; a second
    // SetCount(0) returns here.
    if (c == _count && setCountAtLeastOnce) {
        return;
    }
    _count = c;
    RedrawCount();
}

void ItemCountView::SetCount2(int value)
{
    if (value == _count2 && setCountAtLeastOnce) {
        return;
    }
    _count2 = value;
    RedrawCount();
}

ItemCountView::IconPromise ItemCountView::SetItemCount(
    const std::optional<ItemCount>& value, std::optional<std::string> replaceIconPath)
{
    // A path given by the caller wins over the one inside the value, and an empty path there means
    // no replacement.
    if (!replaceIconPath && value && !value->ReplaceIconPath.empty()) {
        replaceIconPath = value->ReplaceIconPath;
    }
    _replaceIconPath = replaceIconPath;
    std::shared_ptr<Item> item = value ? value->GetItem() : nullptr;
    if (item) {
        // The item goes first: with HideIfNull, RedrawCount shows or hides the label by _item.
        IconPromise loaded = SetItem(std::move(item), std::move(replaceIconPath));
        SetCount(value->Count);
        return loaded;
    }
    if (count) {
        if (HideIfNull) {
            count->GetGameObject().SetActive(false);
        } else {
            count->SetText(std::to_string(value ? value->Count : 0));
        }
    }
    ShowEmpty();
    return IconPromise::Resolved(std::nullopt);
}

void ItemCountView::ShowEmpty()
{
    HideOrClearIcon();
    // The call is virtual, so a derived view clears its own parts for the missing item too.
    SetItem(nullptr);
    // If no item was held before, SetItem keeps the path that SetItemCount has just stored, so it
    // is dropped here.
    _replaceIconPath.reset();
}

void ItemCountView::HideOrClearIcon()
{
    if (!icon) {
        return;
    }
    if (HideIfNull) {
        icon->GetGameObject().SetActive(false);
    } else {
        icon->SetSprite(std::nullopt);
    }
}

ItemCount ItemCountView::GetItemCount() const
{
    // A missing path becomes an empty string, which SetItemCount reads back as no replacement.
    return ItemCount(_item, _count, _replaceIconPath.value_or(std::string()));
}

void ItemCountView::ForceCountRebuildLayout()
{
    if (count) {
        RebuildParentLayout(count->GetGameObject());
    }
}

// With counts 3 and 10 the styles give "3", "x3", "+3" and "3/10". The flag is set after the label
// is written, so a view without a label never skips a later call.
void ItemCountView::RedrawCount()
{
    if (!count) {
        return;
    }
    switch (CountStyle) {
    case ItemCountStyle::COMMON:
        count->SetText(std::to_string(_count));
        break;
    case ItemCountStyle::X:
        count->SetText("x" + std::to_string(_count));
        break;
    case ItemCountStyle::PLUS:
        count->SetText("+" + std::to_string(_count));
        break;
    case ItemCountStyle::SLASH:
        count->SetText(std::to_string(_count) + "/" + std::to_string(_count2));
        break;
    }
    setCountAtLeastOnce = true;
    RebuildParentLayout(count->GetGameObject());
    if (HideIfNull) {
        count->GetGameObject().SetActive(_item != nullptr);
    }
}

void ItemCountView::RebuildParentLayout(engine::GameObject& element)
{
    if (engine::GameObject* parent = element.Parent()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
    }
}
