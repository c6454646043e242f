/*
 * Opens a help window for a production offer and fills it with a text, a picture and an animated
 * character. Of() asks the controller for an asynchronous opening and passes it a callback that
 * runs Init(), which relies on the handles OnAwake() has looked up. The picture and the character
 * load on their own after Init() returns, and a failure of either is swallowed, so neither holds
 * up the window or the other.
 */
#include "UI/Screens/Offers/OfferProdHelpWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/CharacterStandIn.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferProd.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

engine::Promise<OfferProdHelpWindow*> OfferProdHelpWindow::Of(std::shared_ptr<UserOfferProd> offer)
{
    if (WindowsController* windows = Game::Windows()) {
        return Of(*windows, std::move(offer));
    }
    // The promise is rejected, not resolved with a null window, so a caller without an error
    // handler gets no call with a null pointer.
    return engine::Promise<OfferProdHelpWindow*>::Rejected(
        std::make_exception_ptr(std::runtime_error("[OfferProdHelpWindow] no windows")));
}

engine::Promise<OfferProdHelpWindow*> OfferProdHelpWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferProd> offer)
{
    // The lambda owns the offer, which keeps it alive if the callback runs after Of() has
    // returned. Init() starts its loads without waiting for them, so the promise given back is
    // already resolved.
    return windows.ScreenChangeAsync<OfferProdHelpWindow>(
        false,
        [offer = std::move(offer)](OfferProdHelpWindow& window) {
            if (offer != nullptr) {
                window.Init(*offer);
            }
            return engine::Promise<void>::Resolved();
        },
        false, true);
}

void OfferProdHelpWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    _character = OfferViews::Rect(root, "_character");
    _text = TrainLayout::Text(root, "_text");
    _image = TrainLayout::Image(root, "_image");
}

void OfferProdHelpWindow::Init(const UserOfferProd& offer)
{
    // The id picks both the text and the picture: an Id of 7 gives the key "offer_prod_help_7_1"
    // and the file name "help_7".
    const std::string id = std::to_string(offer.Id);
    const std::string help = Game::Localize("offer_prod_help_" + id + "_1");
    OfferViews::SetText(_text.Get(), help);
    // Without its art the help's picture names the product the offer asks for.
    constexpr std::string_view HELP_STAND_IN_KIND = "offer_prod_help";
    const std::shared_ptr<Item> product = offer.NeedItemCount.GetItem();
    const std::string productName = product != nullptr ? product->Name() : std::string();
    IconPlacer::LoadOrStandIn(_image.Get(), offer.GetFilePath("help_" + id),
        IconStandIn::PortraitOf(HELP_STAND_IN_KIND, productName, "help_" + id))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    AssetsManager* assets = AssetsManager::Instance();
    // The text and the picture are already under way by now, so a missing node or assets manager
    // costs the character alone.
    if (assets == nullptr || !_character) {
        return;
    }
    assets->CreateSpineGraphic(CHARACTER, _character.Get(), "idle", true)
        .Done(
            [holder = _character](const engine::Handle<AbstractAnimationController>& loaded) {
                CharacterStandIn::PlaceIfMissing(loaded, holder.Get(), CharacterStandIn::BANK_KEEPER);
                if (!loaded) {
                    return;
                }
                engine::GameObject& node = loaded->GetGameObject();
                node.GetTransform().SetLocalPosition({0, 0, 0});
                node.GetTransform().SetLocalScale({1, 1, 1});
                engine::RectTransform& rect = engine::RectTransform::Ensure(node);
                // Sets x to zero and keeps the y that the node has after the position reset above.
                rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
            },
            [](const std::exception_ptr&) {});
}

void OfferProdHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
