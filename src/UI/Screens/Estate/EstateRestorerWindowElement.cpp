/*
 * Fills one order row from an item order or an object order and keeps its button in step with what
 * the player can pay. On binds the layout nodes once; InitItem or InitEntity then writes texts,
 * pictures and price, and stores the price list so that UpdateButton without arguments can check
 * it again later. An object order carries two separate lists: the needed items decide whether the
 * row looks locked, the taken items decide the button. Pictures arrive later than the texts, so
 * the object icon's callbacks hold handles and look the image up again before touching it.
 */
#include "UI/Screens/Estate/EstateRestorerWindowElement.h"

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/Estate2RestorerHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/RectFitter.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/UserEstateRestorerOrder.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// The description's colour on a locked order.
constexpr engine::Color LOCKED_DESC_COLOR{0.36f, 0.34f, 0.32f, 1};

// Nothing waits for these loads. Both outcomes get an empty handler, so a picture that fails to
// load is ignored and the rest of the row still fills in.
void IgnoreSprite(engine::Promise<std::optional<engine::Sprite>> load)
{
    load.Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

} // namespace

// A node that already has the component gets it back as it is, without a second binding, so
// calling this again for the same node keeps the row's state and its hint openers.
EstateRestorerWindowElement& EstateRestorerWindowElement::On(engine::GameObject& node)
{
    if (auto* bound = node.GetComponent<EstateRestorerWindowElement>()) {
        return *bound;
    }
    auto& row = node.AddComponent<EstateRestorerWindowElement>();
    row.unlockedBackImg = WindowLayout::Node(node, "unlockedBackImg");
    row.lockedBackImg = WindowLayout::Node(node, "lockedBackImg");
    row.lockImg = WindowLayout::Node(node, "lockImg");
    row.itemIcon = WindowLayout::ImageAt(node, "itemIcon");
    row.previewImg = WindowLayout::ImageAt(node, "previewImg");
    row.itemName = WindowLayout::TextAt(node, "itemName");
    row.itemDesc = WindowLayout::TextAt(node, "itemDesc");
    row.itemCountText = WindowLayout::TextAt(node, "itemCountText");
    row.btn = WindowLayout::IconButtonAt(node, "btn");
    row.hintBtn = WindowLayout::Node(node, "hintBtn");
    return row;
}

// An item order has no lock, so the lock picture, the preview and the hint button are switched
// off. Its single price becomes a list of one entry, which lets UpdateButton treat both kinds of
// order alike.
void EstateRestorerWindowElement::InitItem(const ItemCount& inItem, const ItemCount& outItem)
{
    const auto item = outItem.GetItem();
    UpdateText(item != nullptr ? item->Name() : "", item != nullptr ? item->GetDescNeedFor() : "");
    UpdateItemIcon(outItem);
    UpdateEntityPreview(false, "");
    WindowLayout::SetActive(hintBtn.Get(), false);
    if (btn != nullptr) {
        // Switched on explicitly, because UpdateEntityBtnText hides this same icon for an object
        // order without a price.
        WindowLayout::SetActive(btn->icon ? &btn->icon->GetGameObject() : nullptr, true);
        ShowPriceIcon(inItem);
        btn->SetText(std::to_string(inItem.Count));
    }
    _lastNeedItems = std::vector<ItemCount>{inItem};
    UpdateButton(_lastNeedItems);
}

// Example: the order needs 5 of one item and takes 2 of another, and the player has 3 and 2. The
// needed list falls short, so the row looks locked, but the price is covered, so the button is
// not.
void EstateRestorerWindowElement::InitEntity(const UserEstateRestorerOrder& order)
{
    const std::optional<std::vector<ItemCount>>& need = order.NeedItems();
    // A list that names no needed item locks the order too, as the list's order puts it.
    _locked = !need || need->empty() || !UserHaveNeedItems(need);
    // Only the first object of the order is shown. With no list or an empty one a default
    // EntityCount stands in, and the null checks on its entity give empty texts and no icon.
    const EntityCount entityCount = order.OutEntities() && !order.OutEntities()->empty() ? order.OutEntities()->front() : EntityCount{};
    const auto entity = entityCount.Entity();
    UpdateText(entity != nullptr ? entity->Name() : "", entity != nullptr ? entity->Description() : "");
    UpdateEntityIcon(entityCount, _locked);
    UpdateBack(_locked);
    UpdateEntityPreview(_locked, IMG_PATH + order.LockPicture());
    const auto& in = order.InItems();
    // The button shows the first price entry alone, while UpdateButton below checks the whole
    // list.
    UpdateEntityBtnText(in && !in->empty() ? std::optional<ItemCount>(in->front()) : std::nullopt);
    WindowLayout::SetActive(hintBtn.Get(), !order.LockDesc().empty());
    UpdateEntityHint(Utils::Localize(order.LockDesc()), IMG_PATH + order.LockIcon());
    _lastNeedItems = in;
    UpdateButton(in);
}

void EstateRestorerWindowElement::UpdateEntityHint(std::string desc, std::string imagePath)
{
    // Stored before the early return, so filling the row again changes the hint's text and picture
    // even though the openers are set up just once.
    _hint = {std::move(desc), std::move(imagePath)};
    if (_hintOpenersMade) {
        return;
    }
    _hintOpenersMade = true;
    for (engine::GameObject* opener : {hintBtn.Get(), previewImg ? &previewImg->GetGameObject() : nullptr}) {
        if (opener == nullptr) {
            continue;
        }
        HintBuilder::SetupHintShower<HintDisplayClickWithDelayHide, Estate2RestorerHint>(
            "Estate2RestorerHint", *opener, [this](Estate2RestorerHint& hint) { hint.SetData(_hint); })
            .SetPosition(DisplayPosition::TransformGlobal);
    }
}

void EstateRestorerWindowElement::OnClick(std::function<void()> action)
{
    if (btn == nullptr) {
        return;
    }
    // Without this, a second call on the same row would leave the earlier action subscribed and
    // one click would run both.
    btn->RemoveAllClickListeners();
    btn->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
}

// No list hides the button altogether. An empty list shows it unlocked, since nothing is lacking,
// and a list with one entry the player cannot cover shows it locked.
void EstateRestorerWindowElement::UpdateButton(const std::optional<std::vector<ItemCount>>& needItems)
{
    if (btn == nullptr) {
        return;
    }
    WindowLayout::SetActive(&btn->GetGameObject(), needItems.has_value());
    btn->SetLock(!UserHaveNeedItems(needItems), true, true);
}

// Meant for changes in what the player owns after the row was filled. A row without a stored list
// is left untouched, so its button stays hidden.
void EstateRestorerWindowElement::UpdateButton()
{
    if (_lastNeedItems) {
        UpdateButton(_lastNeedItems);
    }
}

// An absent list counts as not enough, an empty one as enough. InitEntity therefore tests for an
// empty needed list itself before it asks here.
bool EstateRestorerWindowElement::UserHaveNeedItems(const std::optional<std::vector<ItemCount>>& needItems)
{
    if (!needItems) {
        return false;
    }
    for (const ItemCount& need : *needItems) {
        if (!need.EnoughInUser()) {
            return false;
        }
    }
    return true;
}

void EstateRestorerWindowElement::UpdateText(const std::string& name, const std::string& desc)
{
    WindowLayout::SetText(itemName, name);
    WindowLayout::SetText(itemDesc, desc);
}

void EstateRestorerWindowElement::ShowCount(int count)
{
    // A single piece shows no number: a count of 3 gives "3", a count of 1 or 0 gives a blank
    // text.
    WindowLayout::SetText(itemCountText, count > 1 ? std::to_string(count) : "");
}

void EstateRestorerWindowElement::UpdateItemIcon(const ItemCount& itemCount)
{
    if (const auto item = itemCount.GetItem(); item != nullptr && itemIcon) {
        IgnoreSprite(IconPlacer::LoadItemImage(itemIcon.Get(), *item));
    }
    WindowLayout::SetActive(lockImg.Get(), false);
    ShowCount(itemCount.Count);
}

void EstateRestorerWindowElement::UpdateEntityIcon(const EntityCount& entityCount, bool locked)
{
    WindowLayout::SetActive(lockImg.Get(), locked);
    ShowCount(entityCount.Count);
    engine::Image* icon = itemIcon.Get();
    const auto entity = entityCount.Entity();
    if (icon == nullptr || entity == nullptr) {
        return;
    }
    // Alpha 0 hides the image itself, while its rectangle still serves as the frame into which the
    // object's icon is placed.
    icon->SetColor(engine::Color{1, 1, 1, 0});
    engine::Handle<engine::Image> area(icon);
    // The icon is made a frame later, when the image may be gone. The handle is asked again there,
    // and a null answer ends the work.
    Utils::NextFrame().Done([area, entity] {
        engine::Image* place = area.Get();
        if (place == nullptr) {
            return;
        }
        engine::RectTransform& rect = engine::RectTransform::Ensure(place->GetGameObject());
        IconPlacer::InstantiateEntityIconInsideRect(rect, entity.get(), 1, ICON_BORDER)
            .Done(
                [area](const engine::Handle<engine::GameObject>& made) {
                    // Making the icon takes time as well, so both the new object and the frame are
                    // checked once more before the icon is scaled to fit inside the border.
                    engine::Image* fitted = area.Get();
                    if (made && fitted != nullptr) {
                        RectFitter::FitRectTransformScale(made->GetComponent<engine::RectTransform>(),
                            fitted->GetGameObject().GetComponent<engine::RectTransform>(), ICON_BORDER);
                    }
                },
                [](const std::exception_ptr&) {});
    });
}

// The preview's parent is what gets switched, so everything under that holder appears and
// disappears together. The picture is requested only when it will be shown, so a hidden preview
// costs no load.
void EstateRestorerWindowElement::UpdateEntityPreview(bool needShow, const std::string& imgPath)
{
    engine::Image* preview = previewImg.Get();
    engine::GameObject* holder = preview != nullptr ? preview->GetGameObject().Parent() : nullptr;
    WindowLayout::SetActive(holder, needShow);
    if (needShow && preview != nullptr) {
        IgnoreSprite(IconPlacer::LoadFromAssets(preview, imgPath, true, true));
    }
}

void EstateRestorerWindowElement::UpdateBack(bool isLocked)
{
    WindowLayout::SetActive(unlockedBackImg.Get(), !isLocked);
    WindowLayout::SetActive(lockedBackImg.Get(), isLocked);
    if (isLocked && itemDesc) {
        itemDesc->SetColor(LOCKED_DESC_COLOR);
    }
}

// The button's picture is the item the order takes, so the price says what it is paid in.
void EstateRestorerWindowElement::ShowPriceIcon(const ItemCount& price)
{
    const auto item = price.GetItem();
    if (btn != nullptr && btn->icon && item != nullptr) {
        IgnoreSprite(IconPlacer::LoadItemImage(btn->icon.Get(), *item));
    }
}

void EstateRestorerWindowElement::UpdateEntityBtnText(const std::optional<ItemCount>& inItem)
{
    if (btn == nullptr) {
        return;
    }
    // A missing price and a count of 0 are treated alike: the icon is hidden and the button
    // carries the "take_it" text. A count of 250 shows the item's icon and "250".
    const bool priced = inItem && inItem->Count != 0;
    WindowLayout::SetActive(btn->icon ? &btn->icon->GetGameObject() : nullptr, priced);
    if (priced) {
        ShowPriceIcon(*inItem);
    }
    btn->SetText(priced ? std::to_string(inItem->Count) : Utils::Localize("take_it"));
}
