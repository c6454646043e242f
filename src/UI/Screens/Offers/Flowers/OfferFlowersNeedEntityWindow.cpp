/*
 * Shows which building the flower event's current week still needs, with a character portrait and
 * one button that closes the window. Both Of overloads end in ScreenChange, whose callback passes
 * the offer to Init. Init fills the parts that OnAwake found in the template, so it needs OnAwake
 * to have run before it.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersNeedEntityWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

OfferFlowersNeedEntityWindow* OfferFlowersNeedEntityWindow::Of(std::shared_ptr<UserOfferFlowers> userOffer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer)) : nullptr;
}

OfferFlowersNeedEntityWindow* OfferFlowersNeedEntityWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferFlowers> userOffer)
{
    // The callback holds userOffer by reference, so it relies on being run before this call
    // returns.
    return windows.ScreenChange<OfferFlowersNeedEntityWindow>(
        false, [&userOffer](OfferFlowersNeedEntityWindow& made) { made.Init(userOffer); }, false);
}

void OfferFlowersNeedEntityWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    BtnOk = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "BtnOk"));
    Desc = WindowLayout::TextAt(root, "Desc");
    Pers = WindowLayout::ImageAt(root, "Pers");
    EntityIcon = WindowLayout::ImageAt(root, "EntityIcon");
}

void OfferFlowersNeedEntityWindow::Init(std::shared_ptr<UserOfferFlowers> userOffer)
{
    _offer = std::move(userOffer);
    // The flower girl has no picture here: her portrait's stand-in names her.
    if (Pers) {
        Pers->SetSprite(IconStandIn::PortraitOf("character", Utils::Localize("offer_fw_pers_flowergirl"), "flowergirl"));
    }
    // Read once, so a later change of week does not alter an open window. With no offer, no
    // current week or no needed building it is null, and the text and icon stay as the template
    // has them.
    _entity = _offer != nullptr && _offer->CurWeek != nullptr ? _offer->CurWeek->NeedBuildEntity : nullptr;
    if (_entity != nullptr) {
        // The model id is part of the key: "mill" would give "offer_fw_need_mill_desc".
        WindowLayout::SetText(Desc, Utils::Localize("offer_fw_need_" + _entity->ModelId + "_desc"));
        if (EntityIcon) {
            IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(EntityIcon->GetGameObject()),
                _entity.get(), 1, 5)
                .Done();
        }
    }
    if (ButtonText* button = BtnOk.Get()) {
        button->SetText(Utils::Localize("good_btn"));
        // The handler holds a handle and asks it for the window at click time, so a click does
        // nothing once the handle yields null.
        engine::Handle<OfferFlowersNeedEntityWindow> self(this);
        button->onClick().Subscribe([self](const engine::Unit&) {
            if (OfferFlowersNeedEntityWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
}

void OfferFlowersNeedEntityWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}
