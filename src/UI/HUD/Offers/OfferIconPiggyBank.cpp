/*
 * Draws a piggy bank offer as a chest or a pig with a bubble for the saved amount. SetData picks
 * the kind: energy drops the bubble and stops there, while the others load their art and then fill
 * in the picture and amount. AddListeners moves the bubble from the icon to the panel, and from
 * then on the scroller's page decides whether it shows. The bubble is thus no longer a child of
 * the icon, and OnDestroy has to remove it.
 */
#include "UI/HUD/Offers/OfferIconPiggyBank.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/Offers/UserOfferPiggyBank.h"

#include "engine/core/Unit.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The amount bubble without its art: a plain light bubble, so the dark amount on it still reads over the map.
const engine::Color PIGGY_BUBBLE_FILL{1, 0.96f, 0.75f, 1};

} // namespace

bool OfferIconPiggyBank::IsEnergy() const { return _offer != nullptr && _offer->IsEnergy(); }

void OfferIconPiggyBank::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    // Data of another type clears the offer here, and the methods that may run without one test
    // for null.
    _offer = std::dynamic_pointer_cast<UserOfferPiggyBank>(data);
    if (_offer == nullptr) {
        return;
    }
    _offer->Icon = this;
    if (IsEnergy()) {
        if (dynamicPanel) {
            dynamicPanel->SetActive(false);
        }
        if (amountPanel) {
            engine::Object::Destroy(&amountPanel->GetGameObject());
        }
        // The empty handle makes the later bubble steps skip themselves, so the energy kind needs
        // no test of its own there.
        amountPanel = nullptr;
        return;
    }
    LoadContent();
    UpdateAll(_offer.get());
}

// The crystal and money kinds draw their own pictures in place of the common one.
void OfferIconPiggyBank::LoadContent()
{
    if (image) {
        engine::Object::Destroy(image.Get());
    }
    image = nullptr;
    LoadPicture(background.Get(), "icon/main");
    LoadPicture(tape.Get(), "icon/tape");
    if (amountPanel) {
        engine::GameObject& bubble = amountPanel->GetGameObject();
        engine::Image* picture = bubble.GetComponent<engine::Image>();
        if (picture == nullptr) {
            picture = &bubble.AddComponent<engine::Image>();
        }
        IconPlacer::LoadOrStandIn(picture, _offer->ContentPath() + "icon/bubble",
            engine::SpriteStandIn{PIGGY_BUBBLE_FILL, ""}.ToSprite()).Done();
    }
    // Type 0 gets the crystal and type 1 the coin; any other type keeps the picture the item image
    // already has.
    switch (_offer->NumType()) {
    case 0:
        LoadPicture(itemImage.Get(), "crystalbox_icon_crystal");
        break;
    case 1:
        LoadPicture(itemImage.Get(), "moneybox_icon_coin");
        break;
    default:
        break;
    }
}

void OfferIconPiggyBank::LoadPicture(engine::Image* target, const std::string& file) const
{
    if (target != nullptr) {
        IconPlacer::LoadFromAssets(target, _offer->ContentPath() + file, true, true).Done();
    }
}

void OfferIconPiggyBank::UpdateAll(const UserOfferPiggyBank* offer)
{
    if (BasicButton* own = Button()) {
        // Both handlers are empty: nothing waits for the animation, and a failed one is ignored.
        own->OnSelectAnimation().Done([] {}, [](const std::exception_ptr&) {});
    }
    if (offer != nullptr && !offer->IsEnergy()) {
        UpdateIcon(offer);
        UpdateAmount(offer);
    }
}

void OfferIconPiggyBank::UpdateIcon(const UserOfferPiggyBank* offer)
{
    if (offer == nullptr || offer->Removed()) {
        return;
    }
    const bool chest = offer->IsCrystal();
    // Any state above 0 counts as full here: a crystal offer in state 1 loads "chest_full", a
    // money offer in state 0 loads "pig".
    const std::string name = std::string(chest ? "chest" : "pig") + (offer->State > 0 ? "_full" : "");
    if (!dynamicImage) {
        return;
    }
    // The pig or the chest is the icon's main picture: without its art it carries the offer's name.
    IconPlacer::LoadOrStandIn(dynamicImage.Get(), _offer->ContentPath() + "icon/" + name,
        IconStandIn::PortraitOf(STAND_IN_KIND, StandInName(), {})).Done();
    // The two pictures differ in shape, so the size is set along with the picture.
    dynamicImage->GetRectTransform().SetSizeDelta(chest ? CHEST_SIZE : PIG_SIZE);
}

void OfferIconPiggyBank::UpdateAmount(const UserOfferPiggyBank* offer)
{
    if (offer == nullptr || offer->Removed()) {
        return;
    }
    engine::Text* text = amountPanel ? amountPanel->GetComponentInChildren<engine::Text>(true) : nullptr;
    // The text waits for STATE_FULL itself, unlike the picture, which changes at the first state
    // above 0. Until then the bubble shows the count beside the item image; afterwards the
    // localised word stands alone.
    const bool full = offer->State == UserOfferPiggyBank::STATE_FULL;
    if (itemImage) {
        itemImage->GetGameObject().SetActive(!full);
    }
    if (text != nullptr) {
        text->SetText(full ? Game::Localize("offer_pb_full") : std::to_string(offer->Count));
    }
}

void OfferIconPiggyBank::SetAlarm()
{
    if (alarmPanel) {
        alarmPanel->SetActive(true);
    }
}

void OfferIconPiggyBank::HideAlarm()
{
    if (alarmPanel) {
        alarmPanel->SetActive(false);
    }
}

void OfferIconPiggyBank::AddListeners()
{
    OfferIcon::AddListeners();
    // Clearing first keeps a second call from subscribing twice.
    _listeners.Clear();
    if (BasicButton* own = Button()) {
        _listeners.Add(own->onClick().Subscribe([this](engine::Unit) { HideAlarm(); }));
    }
    // Without a panel the bubble stays inside the icon and does not follow the pages.
    if (!amountPanel || !panel) {
        return;
    }
    engine::Transform& bubble = amountPanel->GetGameObject().GetTransform();
    // The world placement is not kept on the move, so scale and position are reset below before
    // SetAmountPosition places the bubble.
    amountPanel->GetGameObject().SetParent(&panel->GetGameObject(), false);
    bubble.SetLocalScale({1, 1, 1});
    bubble.SetLocalPosition({0, 0, 0});
    if (ScrollRectController* scroller = panel->Scroller()) {
        const engine::Handle<OfferIconPiggyBank> self(this);
        // This is a plain assignment, not a subscription: it replaces whatever handler the
        // scroller had. The handle guards against a scroll that comes after the icon is gone.
        scroller->onValueChanged = [self](engine::Vector2 v) {
            if (self) {
                self->CheckAmountVisible(v);
            }
        };
        _listensToScroller = true;
    }
    SetAmountPosition();
    _listeners.Add(GameLocalization::OnChangeLocaleEvent.Subscribe([this] { OnLocaleChange(); }));
}

void OfferIconPiggyBank::SetAmountPosition()
{
    if (!amountPanel) {
        return;
    }
    amountPanel->GetGameObject().SetActive(true);
    // The local position can be copied as it is only while the button and the bubble share a
    // parent, the panel. Without a button the bubble stays where it was.
    if (panel && panel->BtnUp) {
        amountPanel->GetTransform().SetLocalPosition(panel->BtnUp->GetTransform().LocalPosition());
    }
}

void OfferIconPiggyBank::CheckAmountVisible(engine::Vector2)
{
    ScrollRectController* scroller = panel ? panel->Scroller() : nullptr;
    // Page 0, or no scroller at all, shows the bubble; page 1 and later hide it.
    if (scroller == nullptr || scroller->curPageIndex < 1) {
        SetAmountPosition();
    } else if (amountPanel) {
        amountPanel->GetGameObject().SetActive(false);
    }
}

void OfferIconPiggyBank::OnLocaleChange()
{
    if (!IsEnergy()) {
        UpdateAmount(_offer.get());
    }
}

void OfferIconPiggyBank::RemoveListeners()
{
    OfferIcon::RemoveListeners();
    _listeners.Clear();
    ScrollRectController* scroller = panel ? panel->Scroller() : nullptr;
    // The scroller's handler is cleared only if this icon set one, so an icon that never listened
    // leaves another's handler alone.
    if (_listensToScroller && scroller != nullptr) {
        scroller->onValueChanged = nullptr;
    }
    _listensToScroller = false;
}

// The bubble lives in the panel, so it goes with the icon by hand.
void OfferIconPiggyBank::OnDestroy()
{
    OfferIcon::OnDestroy();
    // For the energy kind, SetData has already destroyed the bubble.
    if (!IsEnergy() && amountPanel) {
        engine::Object::Destroy(&amountPanel->GetGameObject());
    }
}
