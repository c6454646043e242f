/*
 * Opens the VIP preview and turns whichever way the player leaves it into a single answer on
 * closePromise. Of() has the controller open the window, Init() fills it from the offer during
 * that opening, and the caller gets the window's promise. The two buttons and the close path all
 * go through Answer(), where the first answer wins. The buttons therefore answer before they call
 * Close(), whose own answer then finds the promise already settled.
 */
#include "UI/Screens/Offers/OfferPreviewVipWindowSN.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Offers/VipPropertiesItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferVipSN.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <tuple>
#include <utility>

namespace {

constexpr std::int32_t PREVIEW_CHOSEN = 1;
constexpr std::int32_t PREVIEW_CLOSED = -1;

} // namespace

engine::Promise<OfferPreviewVipWindowSN::Result> OfferPreviewVipWindowSN::Of(std::shared_ptr<UserOfferVipSN> userOffer)
{
    if (WindowsController* windows = Game::Windows()) {
        return Of(*windows, std::move(userOffer));
    }
    // With no controller the caller still gets a settled promise, and it reads the same as a
    // window closed without a choice.
    return engine::Promise<Result>::Resolved(Result{PREVIEW_CLOSED, nullptr});
}

engine::Promise<OfferPreviewVipWindowSN::Result> OfferPreviewVipWindowSN::Of(
    WindowsController& windows, std::shared_ptr<UserOfferVipSN> userOffer)
{
    // The callback holds userOffer by reference, and that is a parameter of this function, so the
    // callback has to run before Of() returns.
    OfferPreviewVipWindowSN* window = windows.ScreenChange<OfferPreviewVipWindowSN>(
        false, [&userOffer](OfferPreviewVipWindowSN& opened) { opened.Init(std::move(userOffer)); });
    return window != nullptr ? window->closePromise : engine::Promise<Result>::Resolved(Result{PREVIEW_CLOSED, nullptr});
}

void OfferPreviewVipWindowSN::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    Title = TrainLayout::Text(root, "Title");
    Price = TrainLayout::Text(root, "Price");
    Time = TrainLayout::Text(root, "Time");
    BtnBuy = TrainLayout::TextButton(root, "BtnBuy");
    BtnInfo = TrainLayout::TextButton(root, "BtnInfo");
    for (engine::GameObject* row : TrainLayout::Children(root, "VipProperties")) {
        VipProperties.emplace_back(&VipPropertiesItem::On(*row));
    }
    Pers = OfferViews::Rect(root, "Pers");
}

void OfferPreviewVipWindowSN::Init(std::shared_ptr<UserOfferVipSN> offer)
{
    userOffer = std::move(offer);
    if (userOffer == nullptr) {
        return;
    }
    curBankItem = userOffer->GetBankItem();
    WindowLayout::SetText(Title, userOffer->Title());
    // An offer without a bank item shows an empty price instead of dereferencing a null pointer.
    WindowLayout::SetText(Price, curBankItem != nullptr ? curBankItem->Label() : std::string());
    WindowLayout::SetText(Time, Utils::Localize("per_week"));
    VipPropertiesItem::ShowAll(VipProperties, userOffer->GetSorted());
    // Each tuple ties a button to its text key and to the member function its click calls.
    // Existing click listeners are dropped before the new one is added, so they do not run beside
    // it. A null button is skipped.
    for (auto [button, key, action] : {std::tuple{BtnBuy.Get(), "to_subscribe", &OfferPreviewVipWindowSN::OnBuyClick},
             std::tuple{BtnInfo.Get(), "more_detailed", &OfferPreviewVipWindowSN::OnInfoClick}}) {
        if (button != nullptr) {
            button->SetText(Utils::Localize(key));
            button->RemoveAllClickListeners();
            _clicks.Add(button->onClick().Subscribe([this, action](engine::Unit) { (this->*action)(); }));
        }
    }
    AssetsManager* assets = AssetsManager::Instance();
    if (assets != nullptr && Pers) {
        assets->CreateSpineGraphic(PERS_PATH, Pers.Get(), "idle", true)
            .Done(
                [holder = Pers](const engine::Handle<AbstractAnimationController>& loaded) {
                    // The callback keeps a handle to Pers, not the window itself. The result may
                    // be empty, hence the check before the transform is reset. A failed load is
                    // swallowed and leaves the rest of the window as it was.
                    CharacterStandIn::PlaceIfMissing(loaded, holder.Get(), CharacterStandIn::BANK_KEEPER);
                    if (loaded) {
                        loaded->GetGameObject().GetTransform().SetLocalPosition({});
                        loaded->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
                    }
                },
                [](const std::exception_ptr&) {});
    }
}

void OfferPreviewVipWindowSN::Answer(Result result)
{
    // Resolves at most once: after a buy click has given (1, item), the (-1, none) that Close()
    // sends is dropped here.
    if (closePromise.IsPending()) {
        closePromise.Resolve(std::move(result));
    }
}

void OfferPreviewVipWindowSN::OnBuyClick()
{
    Answer({PREVIEW_CHOSEN, curBankItem});
    Close();
}

void OfferPreviewVipWindowSN::OnInfoClick()
{
    Answer({PREVIEW_CHOSEN, nullptr});
    Close();
}

void OfferPreviewVipWindowSN::Close()
{
    Answer({PREVIEW_CLOSED, nullptr});
    AbstractWindow::Close();
}

void OfferPreviewVipWindowSN::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

UserOffer* OfferPreviewVipWindowSN::Offer() const { return userOffer.get(); }
