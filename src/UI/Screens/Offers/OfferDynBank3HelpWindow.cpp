/*
 * Opens a help window with a localized text and a looping animated character. Both Of overloads
 * hand back a promise, since the screen change is asynchronous. OnAwake has to find the views
 * before Init uses them, and the character is loaded and placed later, in a callback that may run
 * after Init has returned.
 */
#include "UI/Screens/Offers/OfferDynBank3HelpWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/CharacterStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <stdexcept>

engine::Promise<OfferDynBank3HelpWindow*> OfferDynBank3HelpWindow::Of()
{
    // Without a windows controller the promise is rejected rather than resolved with null, so
    // callers need a rejection handler.
    if (WindowsController* windows = Game::Windows()) {
        return Of(*windows);
    }
    return engine::Promise<OfferDynBank3HelpWindow*>::Rejected(
        std::make_exception_ptr(std::runtime_error("[OfferDynBank3HelpWindow] no windows")));
}

engine::Promise<OfferDynBank3HelpWindow*> OfferDynBank3HelpWindow::Of(WindowsController& windows)
{
    return windows.ScreenChangeAsync<OfferDynBank3HelpWindow>(
        false,
        [](OfferDynBank3HelpWindow& window) {
            // Init starts the character's load without waiting for it, so the promise returned
            // here is already resolved and the window doesn't wait for the animation.
            window.Init();
            return engine::Promise<void>::Resolved();
        },
        false, true);
}

void OfferDynBank3HelpWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    _character = OfferViews::Rect(root, "_character");
    desc = TrainLayout::Text(root, "desc");
    _image = TrainLayout::Image(root, "_image");
    TrainLayout::WireClose(*this, _clicks);
}

void OfferDynBank3HelpWindow::Init()
{
    WindowLayout::SetText(desc, Utils::Localize("offer_dynbank3_tutor_desc"));
    AssetsManager* assets = AssetsManager::Instance();
    // The text is already set by now, so a missing assets manager or holder costs only the
    // character.
    if (assets == nullptr || !_character) {
        return;
    }
    // The callback captures a copy of the holder's handle and not the window, so it reads no
    // window member when the load ends.
    assets->CreateSpineGraphic(CHARACTER_PATH, _character.Get(), "idle", true)
        .Done(
            [holder = _character](const engine::Handle<AbstractAnimationController>& loaded) {
                CharacterStandIn::PlaceIfMissing(loaded, holder.Get(), CharacterStandIn::BANK_KEEPER);
                if (!loaded) {
                    return;
                }
                engine::GameObject& character = loaded->GetGameObject();
                character.GetTransform().SetLocalPosition({});
                character.GetTransform().SetLocalScale({1, 1, 1});
                // Only the horizontal offset is zeroed. The y is read back after the position
                // reset and kept, so an anchored (35, -20) would become (0, -20).
                if (auto* rect = character.GetComponent<engine::RectTransform>()) {
                    rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
                }
            },
            [](const std::exception_ptr&) {});
}

void OfferDynBank3HelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
