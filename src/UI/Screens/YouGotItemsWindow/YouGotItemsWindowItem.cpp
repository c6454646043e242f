/*
 * Fills and animates one reward tile built from a template. Instantiate copies the template and
 * binds its nodes by name; SetItemCount or SetEntityCount then puts an entry on it, and the two
 * count animations start from the number the count view shows at that moment, so the fill has to
 * come first. A node the template lacks leaves an empty handle, which the public methods test, so
 * the tile loses just that part. The count and the floating "+N" run on two member tweens, each
 * killed before a new one replaces it and both linked to the component's life.
 */
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/TextHint.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/StorageTicketGain.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

constexpr float TILE_ROW_SPACING = 10.0f;
constexpr float COUNT_UP_TIME = 1.0f;
// With these values the "+N" starts to fade at 0.5 s and is hidden at 1.5 s, so the last half
// second of its 2 s rise runs on an inactive text. The count itself is done after 1 s.
constexpr float BONUS_RISE = 100.0f;
constexpr float BONUS_RISE_TIME = 2.0f;
constexpr float BONUS_FADE_DELAY = 0.5f;
constexpr float BONUS_FADE_TIME = 1.0f;
constexpr int ITEM_HINT_WIDTH = 450;
constexpr float ENTITY_HINT_OFFSET_X = 1.3f;
constexpr float ENTITY_HINT_OFFSET_Y = 0.9f;

} // namespace

std::optional<engine::Template> YouGotItemsWindowItem::LoadTemplate() { return WindowTemplates::Load(TEMPLATE_PATH); }

YouGotItemsWindowItem* YouGotItemsWindowItem::Instantiate(
    const std::optional<engine::Template>& pf, engine::GameObject& parent)
{
    if (!pf) {
        return nullptr;
    }
    engine::GameObject& root = pf->Instantiate(&parent);
    auto* tile = root.GetComponent<YouGotItemsWindowItem>();
    // Bind runs just for a component added here; a copy that already carries one keeps the fields
    // it came with.
    if (tile == nullptr) {
        tile = &root.AddComponent<YouGotItemsWindowItem>();
        tile->Bind();
    }
    return tile;
}

void YouGotItemsWindowItem::ArrangeRow(engine::RectTransform& content)
{
    engine::GameObject& row = content.GetGameObject();
    // An existing layout group marks the row as arranged, so a repeated call adds no second group
    // or fitter.
    if (row.GetComponent<engine::HorizontalLayoutGroup>() != nullptr) {
        return;
    }
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(TILE_ROW_SPACING);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With size control and expansion off, the tiles keep their own size, and the fitter below
    // makes the content as wide as they need: three tiles 200 wide take 3 * 200 + 2 * 10 = 620.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    row.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

// The template's nodes are named after the fields; the count view is made here.
void YouGotItemsWindowItem::Bind()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* frame = root.Find("Frame")) {
        Frame = &engine::RectTransform::Ensure(*frame);
    }
    image = Utils::GetChildComponentByName<engine::Image>(root, "image");
    TxtBonus = Utils::GetChildComponentByName<engine::Text>(root, "TxtBonus");
    AdIcon = root.Find("Frame/AdIcon");
    if (engine::GameObject* countNode = root.Find("Frame/itemCountView")) {
        // The icon and count fields are wired up just when the view is added here; a view already
        // on the node is taken as it is.
        auto* view = countNode->GetComponent<ItemCountView>();
        if (view == nullptr) {
            view = &countNode->AddComponent<ItemCountView>();
            view->icon = Utils::GetChildComponentByName<engine::Image>(*countNode, "icon");
            view->count = Utils::GetChildComponentByName<engine::Text>(*countNode, "count");
        }
        itemCountView = view;
    }
    // Stays hidden until ShowBonus gives it a text.
    if (TxtBonus) {
        TxtBonus->GetGameObject().SetActive(false);
    }
}

void YouGotItemsWindowItem::SetItemCount(const ItemCount& itemCount)
{
    _entry = itemCount;
    // SetEntityCount switches this image off, so a tile refilled with an item has to switch it on
    // again.
    if (image) {
        image->SetEnabled(true);
    }
    if (!itemCountView) {
        return;
    }
    SetupItemHint(itemCount.GetItem());
    if (std::optional<int> slots = TicketSlots(itemCount)) {
        itemCountView->SetItem(itemCount.GetItem(), itemCount.ReplaceIconPath.empty()
                ? std::nullopt : std::optional<std::string>(itemCount.ReplaceIconPath)).Done();
        // A ticket shows the slots it adds instead of the number of tickets: one ticket worth 25
        // slots reads 25, while Entry() still holds the count of 1.
        itemCountView->SetCount(*slots);
        return;
    }
    itemCountView->SetItemCount(itemCount).Done();
}

// A held press on the tile names the item and tells what it is needed for.
void YouGotItemsWindowItem::SetupItemHint(const std::shared_ptr<Item>& item)
{
    if (item == nullptr) {
        return;
    }
    // Read as the hint opens: a pass ticket's text counts the orders held then.
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayOrMovingClose, HeaderTextHint>("HeaderTextHint",
        itemCountView->GetGameObject(), [item](HeaderTextHint& hint) {
            // The captured shared_ptr keeps the item alive for the hint, even after the tile has
            // been given another entry.
            hint.SetData(HeaderTextHintData(ItemProductionHint::Title(*item), HintViews::NeedForText(*item), ITEM_HINT_WIDTH));
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

// A press (or the pointer over it) on an entity's icon names the entity; the icon takes the presses for it.
void YouGotItemsWindowItem::SetupEntityHint(engine::GameObject& icon, const std::string& name)
{
    // A graphic is drawn but lets presses through unless it is a raycast target.
    if (auto* picture = icon.GetComponent<engine::Graphic>()) {
        picture->SetRaycastTarget(true);
    } else {
        // A skeleton draws no graphic that presses could hit: a clear picture over it takes them.
        icon.AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0));
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<TextHint>(icon, [name](TextHint& hint) { hint.SetData(name); })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(ENTITY_HINT_OFFSET_X, ENTITY_HINT_OFFSET_Y)
        .SetDelayHide(true);
}

// Nullopt means the entry stands for no storage gain, and SetItemCount falls back to the entry's
// own count. A gain of 0 slots is still a value and is shown as 0.
std::optional<int> YouGotItemsWindowItem::TicketSlots(const ItemCount& itemCount)
{
    const std::optional<StorageTicketGain> gain = StorageTicketGain::Of(itemCount);
    return gain ? std::optional<int>(gain->ExtraSlots()) : std::nullopt;
}

void YouGotItemsWindowItem::SetEntityCount(const ItemCount& itemCount, const std::shared_ptr<Entity>& entity)
{
    _entry = itemCount;
    if (image && entity) {
        // The icon arrives through a promise, so the callback holds a copy of the name and no
        // pointer to the tile.
        IconPlacer::InstantiateEntityIconInsideRect(
            engine::RectTransform::Ensure(image->GetGameObject()), entity.get(), 1, 5)
            .Done([name = entity->Name()](const engine::Handle<engine::GameObject>& icon) {
                if (icon) {
                    SetupEntityHint(*icon, name);
                }
            });
    }
    if (image) {
        // Disables the component and not its object: the entity's icon is placed inside this rect
        // and would vanish with the object.
        image->SetEnabled(false);
    }
    if (itemCountView) {
        itemCountView->SetItemWithoutImage(itemCount.GetItem());
        itemCountView->SetCount(itemCount.Count);
        // The entity's own picture stands in the frame: the item's empty icon would cover it.
        if (engine::Image* icon = itemCountView->icon.Get()) {
            icon->SetEnabled(false);
        }
    }
}

void YouGotItemsWindowItem::AnimDouble()
{
    // The shown number is added to itself, so 30 runs up to 60 with "+30". A ticket tile doubles
    // its slots, since it reads the view and not the entry.
    const int shown = Count();
    AnimCountUp(shown, shown);
}

void YouGotItemsWindowItem::AnimPrizeCount(int prizeCount) { AnimCountUp(Count(), prizeCount); }

void YouGotItemsWindowItem::AnimCountUp(int from, int added)
{
    // The tween outlives this call, so its callbacks hold a handle that they test, and the getter
    // and setter share the progress through a pointer. Each step computes the count anew from the
    // fixed start, so rounding errors do not add up: from 30 with 30 added, progress 0.25 gives 30
    // + lround(7.5) = 38, and progress 1 gives exactly 60.
    engine::Handle<ItemCountView> view = itemCountView;
    auto progress = std::make_shared<float>(0.0f);
    // Two live tweens would write different numbers into the same view.
    _countTween.Kill();
    _countTween = engine::Tween::To([progress] { return *progress; },
        [view, progress, from, added](float value) {
            *progress = value;
            if (view) {
                view->SetCount(from + static_cast<int>(std::lround(value * static_cast<float>(added))));
            }
        },
        1.0f, COUNT_UP_TIME);
    _countTween.SetLink(LifeToken());
    ShowBonus(added);
}

void YouGotItemsWindowItem::ShowBonus(int added)
{
    if (!TxtBonus) {
        return;
    }
    engine::Handle<engine::Text> text = TxtBonus;
    engine::Handle<engine::RectTransform> rect = &engine::RectTransform::Ensure(text->GetGameObject());
    text->SetText("+" + std::to_string(added));
    // An earlier fade leaves the alpha at 0, so it is restored before the text is shown again.
    SetTextAlpha(*text, 1);
    text->GetGameObject().SetActive(true);
    const engine::Vector2 start = rect->AnchoredPosition();
    engine::Tween rise = engine::Tween::To([rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 value) {
            if (rect) {
                rect->SetAnchoredPosition(value);
            }
        },
        engine::Vector2{start.x, start.y + BONUS_RISE}, BONUS_RISE_TIME);
    engine::Tween fade = engine::Tween::To([text] { return text ? text->GetColor().a : 0.0f; },
        [text](float alpha) {
            if (text) {
                SetTextAlpha(*text, alpha);
            }
        },
        0.0f, BONUS_FADE_TIME);
    fade.OnComplete([text] {
        if (text) {
            text->GetGameObject().SetActive(false);
        }
    });
    _bonusTween.Kill();
    // Insert places each tween at a time of its own, so the fade overlaps the rise instead of
    // waiting for its end.
    _bonusTween = engine::Sequence::Create().Insert(0, rise).Insert(BONUS_FADE_DELAY, fade);
    _bonusTween.SetLink(LifeToken());
}

void YouGotItemsWindowItem::SetTextAlpha(engine::Text& text, float alpha)
{
    const engine::Color c = text.GetColor();
    text.SetColor(engine::Color(c.r, c.g, c.b, alpha));
}

void YouGotItemsWindowItem::OnShowReward()
{
    if (AdIcon) {
        AdIcon->SetActive(false);
    }
}

std::shared_ptr<Item> YouGotItemsWindowItem::GetItem() const { return itemCountView ? itemCountView->GetItem() : nullptr; }

// Reads the view, so after a count-up or for a ticket it can differ from Entry().Count; 0 without
// a view.
int YouGotItemsWindowItem::Count() const { return itemCountView ? itemCountView->Count() : 0; }

void YouGotItemsWindowItem::OnDestroy()
{
    _countTween.Kill();
    _bonusTween.Kill();
}
