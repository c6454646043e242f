/*
 * Runs the window for one of the player's own slots that still holds goods, where the slot can be
 * promoted or emptied. OnAwake finds the widgets by node name; Init then binds the slot, fills the
 * fixed labels, wires the buttons and starts a repeating tick. OnTimer decides which offers show,
 * and it reads the slot and its market afresh on each call, so the promotion handlers change the
 * slot and then either call it or close the window. Adverts and the clearing request finish later,
 * so their callbacks reach the window through a handle.
 */
#include "UI/Screens/Market/MarketUpdateSlotWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Market/Market.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace {

// Gives null while there is no static data, so callers test it: the buttons go without a price and
// a removal tap does nothing.
const Market* MarketPrices() { return Game::Static != nullptr ? Game::Static->Market.get() : nullptr; }

void SetUpdateText(const engine::Handle<engine::Text>& field, const std::string& value)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(value);
    }
}

// A GameObject is switched directly, a component through the object it sits on. The choice is made
// at compile time, so each type compiles just the branch that fits it.
template <class T>
void ShowUpdatePart(const engine::Handle<T>& field, bool shown)
{
    if (T* part = field.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            part->SetActive(shown);
        } else {
            part->GetGameObject().SetActive(shown);
        }
    }
}

// Logs an advert offer the first time it shows after being hidden.
void TrackAdvertSeen(bool shown, bool& wasShown, UserAdType::Id point)
{
    // OnTimer calls this on each tick, so an unchanged state must log nothing. Hidden, shown,
    // shown, hidden, shown gives two log entries, one for each change to shown.
    if (shown == wasShown) {
        return;
    }
    wasShown = shown;
    if (shown) {
        ServerLogs::OnAdvertSeen(static_cast<int>(point));
    }
}

// A second tap within a second confirms; the first floats an empty text.
void UpdateConfirmTap(BasicButton& button, std::function<void()> confirmed)
{
    // Just one branch runs, so moving `confirmed` in both is fine.
    if (engine::Button* pressed = button.Button()) {
        Utils::SetOnDoubleClick(*pressed, std::move(confirmed), std::string());
    } else {
        button.SetOnDoubleClick(std::move(confirmed), std::string());
    }
}

// A missing controller counts as no advert, which hides the button that depends on it.
bool AdvertReady(UserAdType::Id point)
{
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(point);
}

} // namespace

// The callback holds its own shared reference, so the slot stays alive until Init has stored a
// copy in the window.
MarketUpdateSlotWindow* MarketUpdateSlotWindow::Of(WindowsController& windows, std::shared_ptr<UserMarketSlot> slot)
{
    return windows.ScreenChange<MarketUpdateSlotWindow>(
        false, [slot = std::move(slot)](MarketUpdateSlotWindow& window) { window.Init(slot); }, true);
}

void MarketUpdateSlotWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    itemName = TrainLayout::Text(root, "itemName");
    itemCount = TrainLayout::Text(root, "itemCount");
    price = TrainLayout::Text(root, "price");
    // The promotion's two labels sit under "adInfo": the buttons' own labels are named "text" too.
    if (const engine::GameObject* info = TrainLayout::Node(root, "adInfo")) {
        text = TrainLayout::Text(*info, "text");
        time = TrainLayout::Text(*info, "time");
    }
    ItemImage = TrainLayout::Image(root, "ItemImage");
    btnTeletypeBuy = TrainLayout::TextButton(root, "btnTeletypeBuy");
    btnTeletypeWatchAd = TrainLayout::TextButton(root, "btnTeletypeWatchAd");
    btnRemove = TrainLayout::TextIconButton(root, "btnRemove");
    btnRemoveWatchAd = TrainLayout::TextIconButton(root, "btnRemoveWatchAd");
    btnTeletypeFree = TrainLayout::PlainButton(root, "btnTeletypeFree");
    teletypeChecker = TrainLayout::Node(root, "teletypeChecker");
    // The free advert's tick box says what a tap on it does.
    if (const engine::GameObject* box = TrainLayout::Node(root, "btnTeletypeFree")) {
        _freeText = TrainLayout::Text(*box, "freeText");
        SetUpdateText(_freeText, Utils::Localize("market_free_advert"));
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

// A null slot leaves the window with no wired buttons and no tick. The tap handlers are wired
// after this check and use Slot without testing it, so Slot must not be reset while the window is
// open.
void MarketUpdateSlotWindow::Init(std::shared_ptr<UserMarketSlot> slot)
{
    Slot = std::move(slot);
    if (Slot == nullptr) {
        return;
    }
    // A slot without a stack shows an empty name and a count of 0, and the icon is left as it was.
    const std::shared_ptr<Item> item = Slot->ItemCount ? Slot->ItemCount->GetItem() : nullptr;
    SetUpdateText(itemName, item != nullptr ? item->Name() : std::string());
    SetUpdateText(itemCount, std::to_string(Slot->ItemCount ? Slot->ItemCount->Count : 0));
    SetUpdateText(price, std::to_string(Slot->Cost));
    SetUpdateText(title, Utils::Localize("market_update_slot_title"));
    if (engine::Image* image = ItemImage.Get(); image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    WireButtons();
    // Without a running application there is no tick, and the window shows what the direct call
    // below works out.
    if (engine::Application::Current() != nullptr) {
        _subscriptions.Add(engine::FrameStreams::Interval(1, [this] { OnTimer(); }));
    }
    // Sets the offers at once; otherwise they would stay as the layout has them until the first
    // tick.
    OnTimer();
}

// Adds click handlers without removing earlier ones, so a second call would make one tap on an
// advert button run its handler twice.
void MarketUpdateSlotWindow::WireButtons()
{
    const Market* prices = MarketPrices();
    if (ButtonText* buy = btnTeletypeBuy.Get()) {
        buy->SetText(prices != nullptr ? std::to_string(prices->AdPrice.Count) : std::string());
        UpdateConfirmTap(*buy, [this] {
            // A null advert means that no advert was watched. The refresh that follows replaces
            // the offers with the countdown straight away if the promotion has started.
            Slot->PromoteSlot(nullptr);
            OnTimer();
        });
    }
    if (ButtonTextIcon* remove = btnRemove.Get()) {
        if (prices != nullptr) {
            TextFormatting::CheckAsianStringPrice(*remove, prices->PriceClean, "remove_by", true);
        }
        UpdateConfirmTap(*remove, [this] {
            // The price is read again on the tap, not captured when the button was wired, because
            // the tap can come much later. Without prices or checks the goods stay in the slot.
            const Market* clean = MarketPrices();
            if (clean == nullptr || Game::Checks == nullptr || !Game::Checks->EnoughItems(&clean->PriceClean, 1, 0, true, false)) {
                return;
            }
            ClearAndClose(nullptr);
        });
    }
    if (ButtonTextIcon* watch = btnRemoveWatchAd.Get()) {
        watch->SetText(Utils::Localize("remove_by"));
        _subscriptions.Add(watch->onClick().Subscribe([this](const engine::Unit&) {
            ::AdvertisingController* adverts = Game::AdvertisingController();
            // The button's visibility is as old as the last tick, so the advert is checked again
            // at the moment of the tap.
            if (adverts == nullptr || !adverts->IsMarketRemovePossible()) {
                return;
            }
            // The advert can outlast the window, so the callback holds a handle instead of `this`
            // and does nothing once the window is gone.
            engine::Handle<MarketUpdateSlotWindow> self(this);
            adverts->ShowAdvertising(UserAdType::AD_REWARD_MARKET_REMOVE, [self](const AdOptions& options) {
                if (MarketUpdateSlotWindow* window = self.Get()) {
                    window->ClearAndClose(&options);
                }
            }, [] {});
        }));
    }
    if (ButtonText* watch = btnTeletypeWatchAd.Get()) {
        _subscriptions.Add(watch->onClick().Subscribe([this](const engine::Unit&) {
            ::AdvertisingController* adverts = Game::AdvertisingController();
            if (adverts == nullptr || !adverts->IsMarketTeletypePossible()) {
                return;
            }
            engine::Handle<MarketUpdateSlotWindow> self(this);
            adverts->ShowAdvertising(UserAdType::AD_REWARD_MARKET_FORCE, [self](const AdOptions& options) {
                // Slot is tested as well as the window because this runs long after the tap.
                if (MarketUpdateSlotWindow* window = self.Get(); window != nullptr && window->Slot != nullptr) {
                    window->Slot->PromoteSlot(&options);
                    window->OnTimer();
                }
            }, [] {});
        }));
    }
}

// `advert` is null when the player pays the cleaning price and points to the watched advert's
// options otherwise.
void MarketUpdateSlotWindow::ClearAndClose(const AdOptions* advert)
{
    engine::Handle<MarketUpdateSlotWindow> self(this);
    // The window closes after the clearing has succeeded. On failure it stays open with the slot
    // still bound, so the player can try again.
    Slot->Clear(advert).Done([self] {
        if (MarketUpdateSlotWindow* window = self.Get()) {
            window->Close();
        }
    }, [](const std::exception_ptr&) {});
}

void MarketUpdateSlotWindow::OnTimer()
{
    if (Slot == nullptr) {
        return;
    }
    // Removal by advert stands outside the branches below, because goods can be taken off whether
    // or not a promotion is running.
    const bool removeAdvert = AdvertReady(UserAdType::AD_REWARD_MARKET_REMOVE);
    ShowUpdatePart(btnRemoveWatchAd, removeAdvert);
    TrackAdvertSeen(removeAdvert, _wasAdvertRemove, UserAdType::AD_REWARD_MARKET_REMOVE);
    const UserMarket* market = Slot->Market;
    ShowUpdatePart(_freeText, !Slot->WithPromotion() && market != nullptr && market->IsTTFreeAdAvailable());
    // The order of the cases matters: a running promotion hides the other ways to promote, then a
    // free one hides the paid and advert offers, and those two appear when neither applies.
    if (Slot->WithPromotion()) {
        SetUpdateText(time, TextFormatting::GetNumericTime(Slot->PromoteTimeLeft(), true, true));
        ShowUpdatePart(time, true);
        ShowUpdatePart(text, true);
        SetUpdateText(text, Utils::Localize("slot_with_ad"));
        ShowUpdatePart(btnTeletypeBuy, false);
        ShowUpdatePart(btnTeletypeWatchAd, false);
        // The offer is hidden now, so the mark is cleared to let its next appearance be logged
        // again.
        _wasAdvertWatch = false;
    } else if (BasicButton* free = btnTeletypeFree.Get()) {
        free->GetGameObject().SetActive(true);
        if (market != nullptr && market->IsTTFreeAdAvailable()) {
            free->NeedAnimateOnClick = true;
            // This branch runs on each tick while a free promotion is available, so the previous
            // handler has to go first. Without the clearing, five ticks would leave five handlers
            // and one tap would promote five times.
            free->onClick().Clear();
            free->onClick().Subscribe([this](const engine::Unit&) {
                Slot->PromoteSlot(nullptr);
                // The handler removes itself before closing, so a quick second tap does not
                // promote the slot again.
                if (BasicButton* taken = btnTeletypeFree.Get()) {
                    taken->onClick().Clear();
                }
                Close();
            });
            ShowUpdatePart(btnTeletypeBuy, false);
            ShowUpdatePart(btnTeletypeWatchAd, false);
            _wasAdvertWatch = false;
            ShowUpdatePart(time, false);
            ShowUpdatePart(text, false);
        } else {
            free->NeedAnimateOnClick = false;
            ShowUpdatePart(btnTeletypeBuy, true);
            const bool watchAdvert = AdvertReady(UserAdType::AD_REWARD_MARKET_FORCE);
            ShowUpdatePart(btnTeletypeWatchAd, watchAdvert);
            TrackAdvertSeen(watchAdvert, _wasAdvertWatch, UserAdType::AD_REWARD_MARKET_FORCE);
            ShowUpdatePart(text, true);
            SetUpdateText(text, Utils::Localize("use_teletype_time"));
            ShowUpdatePart(time, true);
            // Without a market the wait is shown as 0.
            SetUpdateText(time, TextFormatting::GetNumericTime(market != nullptr ? market->FreeTTAdTimeLeft() : 0, true, true));
        }
    }
    ShowUpdatePart(teletypeChecker, Slot->WithPromotion());
}

void MarketUpdateSlotWindow::OnDestroy()
{
    // The tick and the advert buttons' handlers capture `this`, so they are dropped before the
    // base class tears the window down.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
