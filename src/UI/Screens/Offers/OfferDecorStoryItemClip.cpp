/*
 * Draws one tender and passes its purchase on to the window. Attach binds the parts below the
 * root, and SetData then keeps a copy of the tender and draws texts, button, picture and layout
 * from it. The same clip can be filled many times, so the drawing steps undo what an earlier
 * tender left behind. A press calls back into the window with the stored copy.
 */
#include "UI/Screens/Offers/OfferDecorStoryItemClip.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferDecorStoryWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferDecorStoryTender.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float TENDER_ICON_BORDER = 5;

} // namespace

OfferDecorStoryItemClip& OfferDecorStoryItemClip::Attach(engine::GameObject& root)
{
    auto& clip = root.AddComponent<OfferDecorStoryItemClip>();
    clip.Title = WindowLayout::TextAt(root, "Title");
    clip.InfinityTitle = WindowLayout::TextAt(root, "InfinityTitle");
    // The unlimited mark's words are the template's key: the clip's logic never sets them.
    if (engine::Text* unlimited = clip.InfinityTitle.Get()) {
        unlimited->SetText(Game::Localize(unlimited->GetText()));
    }
    clip.Count = WindowLayout::TextAt(root, "Count");
    clip.EntityIcon = WindowLayout::ImageAt(root, "EntityIcon");
    clip.Infinity = WindowLayout::Node(root, "Infinity");
    clip.Btn = WindowLayout::IconButtonAt(root, "Btn");
    clip.Back = WindowLayout::Node(root, "Back");
    clip.InfinityBack = WindowLayout::Node(root, "InfinityBack");
    return clip;
}

const std::optional<UserOfferDecorStoryTender>& OfferDecorStoryItemClip::Tender() const { return _tender; }

// A count of -1 marks the unlimited tender. Before the first SetData there is no tender, and the
// answer is false.
bool OfferDecorStoryItemClip::isInfinity() const { return _tender && _tender->Count == INFINITY_COUNT; }

engine::Vector3 OfferDecorStoryItemClip::DropPoint() const
{
    // A clip without a picture gives its own position instead.
    return EntityIcon.Get() != nullptr ? EntityIcon->GetGameObject().GetTransform().Position() : GetTransform().Position();
}

void OfferDecorStoryItemClip::SetData(const UserOfferDecorStoryTender& tender, OfferDecorStoryWindow& win)
{
    // Stored before anything is drawn, because DrawButton and DrawLook read the stored copy and
    // not the parameter.
    _tender = tender;
    _win = &win;
    WindowLayout::SetText(Title, tender.Description());
    // An unlimited tender writes "x-1" here, which the player doesn't see because DrawLook hides
    // the count for it.
    WindowLayout::SetText(Count, "x" + std::to_string(tender.Count));
    DrawButton();
    if (engine::Image* icon = EntityIcon.Get(); icon != nullptr && tender.Entity != nullptr) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(icon->GetGameObject());
        // A refill would otherwise stack the new picture on the old one.
        Utils::RemoveAllChilds(icon->GetGameObject());
        IconPlacer::InstantiateEntityIconInsideRect(rect, tender.Entity.get(), 1, TENDER_ICON_BORDER).Done();
    }
    DrawLook();
}

void OfferDecorStoryItemClip::DrawButton()
{
    if (Btn == nullptr || !_tender) {
        return;
    }
    // Window and tender are looked up at the moment of the press, so the handler uses the latest
    // fill and does nothing once the window is gone.
    auto buy = [this] {
        if (OfferDecorStoryWindow* window = _win.Get(); window != nullptr && _tender) {
            window->OnBuy(*_tender);
        }
    };
    // Clearing the whole event, and not just this clip's own subscription, also removes any
    // handler that MakeBuyButton attached on an earlier fill.
    _click.Dispose();
    Btn->onClick().Clear();
    _click = Btn->onClick().Subscribe([buy](const engine::Unit&) { buy(); });
    engine::Image* icon = Btn->Icon();
    // A bank item wins over a price in items. MakeBuyButton receives the same purchase closure, so
    // the subscription made above is dropped to keep one press from buying twice.
    if (std::shared_ptr<UserBankItem> bankItem = _tender->BankItem()) {
        _click.Dispose();
        UserBank::MakeBuyButton(Btn, bankItem.get(), buy);
        if (icon != nullptr) {
            icon->GetGameObject().SetActive(false);
        }
        return;
    }
    if (_tender->Price) {
        const std::shared_ptr<Item> item = _tender->Price->GetItem();
        if (icon != nullptr) {
            // Switched on again because an earlier bank or free tender may have hidden it on this
            // clip.
            icon->GetGameObject().SetActive(true);
            if (item != nullptr) {
                IconPlacer::LoadItemImage(icon, *item).Done();
            }
        }
        Btn->SetDoubleConfirm(item != nullptr && item->IsMoney2());
        Btn->SetText(std::to_string(_tender->Price->Count));
        return;
    }
    // Neither a bank item nor a price means the tender is free: no currency icon, just the
    // localised word.
    if (icon != nullptr) {
        icon->GetGameObject().SetActive(false);
    }
    Btn->SetText(Game::Localize("free_btn"));
}

// Both states are written in full, so a clip that goes from unlimited back to counted gets its
// normal look again. Counted and unlimited parts are never shown together.
void OfferDecorStoryItemClip::DrawLook()
{
    const bool infinity = isInfinity();
    WindowLayout::SetActive(Infinity, infinity);
    WindowLayout::SetActive(InfinityTitle.Get() != nullptr ? &InfinityTitle->GetGameObject() : nullptr, infinity);
    WindowLayout::SetActive(InfinityBack, infinity);
    WindowLayout::SetActive(Count.Get() != nullptr ? &Count->GetGameObject() : nullptr, !infinity);
    WindowLayout::SetActive(Title.Get() != nullptr ? &Title->GetGameObject() : nullptr, !infinity);
    WindowLayout::SetActive(Back, !infinity);
    if (Btn == nullptr) {
        return;
    }
    engine::Transform& button = Btn->GetGameObject().GetTransform();
    // An unlimited tender gives scale 1.1 and y -130, a counted one scale 1 and y 110. The depth
    // scale, x and z keep their present values.
    const float scale = infinity ? INFINITY_BUTTON_SCALE : 1.0f;
    button.SetLocalScale({scale, scale, button.LocalScale().z});
    const engine::Vector3 at = button.LocalPosition();
    button.SetLocalPosition({at.x, infinity ? INFINITY_BUTTON_Y : BUTTON_Y, at.z});
}

// The handler holds this clip by plain pointer, so the subscription has to end with the clip.
void OfferDecorStoryItemClip::OnDestroy() { _click.Dispose(); }
