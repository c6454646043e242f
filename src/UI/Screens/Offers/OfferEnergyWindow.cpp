/*
 * Sells energy packs, either for real money or for crystals, while a countdown runs. OnAwake finds
 * the views and prepares the pack prefab, OnStart plays the energy animation, and Init takes the
 * offer, starts the timer and builds a cell per pack. Each cell reports its purchase through a
 * callback to OnRealBuy or OnMoney2Buy. The window closes when time runs out or after a crystal
 * reward arrives, and its asynchronous crystal callback holds a handle to the window in case it
 * has gone by then.
 */
#include "UI/Screens/Offers/OfferEnergyWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"
#include "UI/Screens/Offers/OfferEnergyWindowItem.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float PACK_SPACING = 20;
// Given to the template loader so that pack cells carry the component FillBankPositions looks for.
void AttachEnergyPack(engine::GameObject& root) { root.AddComponent<OfferEnergyWindowItem>().Bind(); }

// A missing user or item store counts as zero crystals, so any pack with a positive price then
// leads to the bank.
int HeldCrystals() { return Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->Money2() : 0; }

} // namespace

OfferEnergyWindow* OfferEnergyWindow::Of(
    std::shared_ptr<UserOfferEnergy> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferEnergyWindow* OfferEnergyWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferEnergy> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback moves the offer out of the parameter by reference and so has to run before
    // ScreenChange returns.
    return windows.ScreenChange<OfferEnergyWindow>(
        false, [&offer](OfferEnergyWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferEnergyWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    timerTMP = TrainLayout::Text(root, "timerTMP");
    itemsPanel = OfferViews::Rect(root, "itemsPanel");
    // The panel is given its line layout once, here, so the cells added later need no positions of
    // their own.
    if (itemsPanel) {
        OfferViews::Line(itemsPanel->GetGameObject(), false, PACK_SPACING);
    }
    itemPrefab = WindowTemplates::Load(ITEM_PREFAB, AttachEnergyPack);
    AnimContainer = OfferViews::Rect(root, "AnimContainer");
    energyAnimationPanel = OfferViews::Rect(root, "energyAnimationPanel");
}

void OfferEnergyWindow::OnStart()
{
    AbstractWindow::OnStart();
    if (!energyAnimationPanel) {
        return;
    }
    for (auto* animation :
        energyAnimationPanel->GetGameObject().GetComponentsInChildren<AbstractAnimationController>()) {
        // Each controller under the panel plays "open" and then "idle". The sequence is cosmetic,
        // so a failure is ignored.
        animation->PlaySequence({"open", "idle"}, true).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void OfferEnergyWindow::Init(std::shared_ptr<UserOfferEnergy> offer)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
    userOffer = std::move(offer);
    // The opening sound has already played by this point. With no offer the window closes before a
    // timer or any pack is made.
    if (userOffer == nullptr) {
        Close();
        return;
    }
    if (titleTMP) {
        titleTMP->SetText(userOffer->Title());
    }
    // Stops any timer from an earlier Init, so there is one tick a second and not two.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Writes the time at once. An offer already over closes the window here, before the code below
    // runs.
    OnTimer();
    if (AssetsManager* assets = AssetsManager::Instance(); assets != nullptr && AnimContainer) {
        // The offer may name its own character; otherwise the default one is used.
        const std::string vendor = userOffer->DefaultAnimPersName.value_or("offer_vender_girl");
        assets->CreateSpineGraphic(PATH + vendor, AnimContainer.Get(), "idle", false)
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    FillBankPositions();
}

UserOffer* OfferEnergyWindow::Offer() const { return userOffer.get(); }

void OfferEnergyWindow::OnTimer()
{
    if (userOffer == nullptr) {
        return;
    }
    const std::int64_t left = userOffer->TimeLeft();
    if (timerTMP) {
        timerTMP->SetText(Game::Localize("time_left_desc") + " " + TextFormatting::GetNumericTime(left, true, true));
    }
    // Closes at zero or below: 1 second left keeps the window open, 0 closes it. WasClose prevents
    // a second Close, and the timer is stopped first so no further tick follows.
    if (left < 1 && !WasClose()) {
        _timer.Dispose();
        Close();
    }
}

void OfferEnergyWindow::FillBankPositions()
{
    if (!itemsPanel || !itemPrefab) {
        return;
    }
    itemsPanel->GetGameObject().SetActive(true);
    // Only the number of ItemsKeys is used. Packs are looked up by keys that count from 1, so
    // three entries mean keys 1, 2 and 3, and the maps must be keyed the same way.
    const int count = static_cast<int>(userOffer->ItemsKeys.size());
    for (int key = 1; key <= count; ++key) {
        engine::GameObject& cell = itemPrefab->Instantiate(&itemsPanel->GetGameObject());
        auto* pack = cell.GetComponent<OfferEnergyWindowItem>();
        if (pack == nullptr) {
            continue;
        }
        // A bank item wins when a key has both it and a crystal price. A crystal pack needs both a
        // price and rewards, and a key with neither leaves its cell unfilled.
        if (userOffer->BankItems.contains(key)) {
            pack->FillBankItem(
                *userOffer, key, [this](std::shared_ptr<const UserBankItem> bankItem) { OnRealBuy(bankItem); });
        } else if (userOffer->PriceItem().contains(key) && userOffer->RewardItems().contains(key)) {
            pack->FillItem(
                *userOffer, key, [this](int price, std::vector<ItemCount> items) { OnMoney2Buy(price, items); });
        }
    }
}

void OfferEnergyWindow::OnRealBuy(const std::shared_ptr<const UserBankItem>& bankItem)
{
    // Payment and closing are left to the helper shared with the bank positions, which is why the
    // window itself is passed in.
    OfferBlueWindowBankPos::BuyAndClose(userOffer.get(), bankItem, this);
}

// The list shown is the server's drop, not the pack's own rewards.
void OfferEnergyWindow::OnMoney2Buy(int price, const std::vector<ItemCount>& /*items*/)
{
    // Ignores a click that comes after the window has closed, so it can't start another purchase.
    if (userOffer == nullptr || WasClose()) {
        return;
    }
    // The window's own controller is preferred over the global one. It is kept in a handle because
    // the reward callback uses it later and checks it again.
    const engine::Handle<WindowsController> windows(Controller ? Controller.Get() : Game::Windows());
    // Holding exactly the price is enough. With a price of 50, holding 30 opens the crystal bank
    // and buys nothing, while holding 50 goes on to the purchase.
    if (HeldCrystals() < price) {
        if (windows) {
            BankScreen::Of(*windows, BankScreen::BankType::Crystal, false);
        }
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    // The reply may come after the window is gone, so the callback tests this handle instead of
    // capturing this.
    const engine::Handle<OfferEnergyWindow> self(this);
    userOffer->GetReward().Done(
        [self, windows](const std::vector<ItemCount>& drop) {
            if (windows) {
                // The reward window opens first and this one closes after it, each only if its
                // handle still holds.
                YouGotItemsWindow::Of(
                    *windows, drop, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true)
                    .Done();
            }
            if (self) {
                self->Close();
            }
        },
        // The window stays: nothing was bought.
        [](const std::exception_ptr&) { GameLogger::warning("[OfferEnergyWindow] The crystal pack was not given"); });
}

void OfferEnergyWindow::OnDestroy()
{
    // The tick callback uses this window, so it is stopped before the base class tears the window
    // down.
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
