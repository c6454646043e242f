/*
 * Switches one prize view between a small picture with a count and a big picture without one. Each
 * setter turns the parts of the other form off, so a view can be shown again for a different
 * prize. _bigPath records what the big form was last asked to show, and is also how a late entity
 * icon learns that it is no longer wanted. Presses go from the button to an action the owner sets
 * separately.
 */
#include "UI/Screens/Offers/OPPrizeItem.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view PRIZE_KIND = "offer_pass_prize";

// The border an entity's icon keeps inside the big picture.
constexpr float PRIZE_ENTITY_BORDER = 5;

}

// The click subscription is made only together with the component, so repeated calls on one node
// don't make a press run the action twice.
OPPrizeItem& OPPrizeItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OPPrizeItem>()) {
        return *existing;
    }
    auto& view = node.AddComponent<OPPrizeItem>();
    view.icon = TrainLayout::Image(node, "icon");
    view.count = TrainLayout::Text(node, "count");
    view.IconBig = TrainLayout::Image(node, "IconBig");
    view.HelpIcon = TrainLayout::Node(node, "HelpIcon");
    view.PrizeHintPosition = TrainLayout::Node(node, "PrizeHintPosition");
    view.Btn = TrainLayout::PlainButton(node, "btn");
    if (BasicButton* button = view.Btn.Get()) {
        engine::Handle<OPPrizeItem> self(&view);
        button->onClick().Subscribe([self](engine::Unit) {
            if (OPPrizeItem* prize = self.Get()) {
                prize->OnPointerClick();
            }
        });
    }
    return view;
}

// Follows the picture object's own active flag and not _bigPath, so it is false when the layout
// has no big picture.
bool OPPrizeItem::IsBig() const { return IconBig && IconBig->GetGameObject().ActiveSelf(); }

void OPPrizeItem::SetItemCount(const ItemCount& value)
{
    // Clearing the path also cancels an entity icon still loading: its saved path no longer
    // matches when it arrives, and it is destroyed.
    _bigPath.clear();
    WindowLayout::SetActive(icon ? &icon->GetGameObject() : nullptr, true);
    WindowLayout::SetActive(count ? &count->GetGameObject() : nullptr, true);
    WindowLayout::SetActive(IconBig ? &IconBig->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(HelpIcon.Get(), false);
    ItemCountView::SetItemCount(value).Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> OPPrizeItem::SetBigItem(const std::string& iconPath, bool needHelpIcon, const std::string& name)
{
    return ShowBig(iconPath, needHelpIcon, IconStandIn::SpriteOf(PRIZE_KIND, name, iconPath));
}

engine::Promise<void> OPPrizeItem::SetBigItem(const Item& item)
{
    return ShowBig(item.Icon(), false, ItemsIconFactory::StandInFor(item));
}

engine::Promise<void> OPPrizeItem::ShowBig(const std::string& iconPath, bool needHelpIcon, const engine::Sprite& standIn)
{
    WindowLayout::SetActive(icon ? &icon->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(count ? &count->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(IconBig ? &IconBig->GetGameObject() : nullptr, true);
    WindowLayout::SetActive(HelpIcon.Get(), needHelpIcon);
    _bigPath = iconPath;
    engine::Promise<void> placed;
    if (!IconBig) {
        placed.Resolve();
        return placed;
    }
    // The promise resolves on failure as well as on success, so a caller waiting for the picture
    // is never held up by missing art.
    IconPlacer::LoadOrStandIn(IconBig.Get(), iconPath, standIn)
        .Done([placed](const auto&) mutable { placed.Resolve(); },
            [placed](const std::exception_ptr&) mutable { placed.Resolve(); });
    return placed;
}

void OPPrizeItem::SetEntity(const std::shared_ptr<Entity>& entity)
{
    WindowLayout::SetActive(icon ? &icon->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(count ? &count->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(HelpIcon.Get(), false);
    if (!IconBig || entity == nullptr) {
        return;
    }
    IconBig->GetGameObject().SetActive(true);
    // The big picture stays active but fully transparent, because here it only serves as the rect
    // in which the entity's icon is placed.
    IconBig->SetColor({1, 1, 1, 0});
    _bigPath = entity->ModelId;
    engine::Handle<OPPrizeItem> self(this);
    // A copy is kept for the callback, as _bigPath may change meanwhile. If "a" is requested and
    // the view then turns to "b", the icon of "a" finds "b" in the field and is removed.
    const std::string path = _bigPath;
    IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(IconBig->GetGameObject()), entity.get(), 1,
        PRIZE_ENTITY_BORDER)
        .Done(
            [self, path](const engine::Handle<engine::GameObject>& made) {
                // A late icon of a view gone or shown again for another prize is dropped.
                OPPrizeItem* prize = self.Get();
                if ((prize == nullptr || prize->_bigPath != path) && made) {
                    engine::Object::Destroy(made.Get());
                }
            },
            [](const std::exception_ptr&) {});
}

void OPPrizeItem::OnPointerClick()
{
    if (_onClick) {
        _onClick();
    }
}
