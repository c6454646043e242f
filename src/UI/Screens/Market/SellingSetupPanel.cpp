/*
 * Lets the player choose the count, price and promotion of a stack, then hands them to the
 * MarketAddScreen, which does the selling. The choices live in three reactive properties,
 * ItemsAmount, GoldAmount and NeedAd; the buttons change them through methods that apply the
 * limits, and subscriptions made in InitOnce copy the values to the widgets. Init must come first,
 * since the screen it stores is the way to the slot and its market. SetSellItem then starts a new
 * stack, and RefreshAd, run by a tick as well, keeps the promotion offers up to date.
 */
#include "UI/Screens/Market/SellingSetupPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Market/Market.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/IconPlacer.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Market/MarketAddScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The area whose stock counts as held when HeldAmount works out how much can be sold.
constexpr int SELLING_HOME_AREA = 1;

const Settings* SellingSettings() { return Game::Static != nullptr ? Game::Static->Settings.get() : nullptr; }

// Takes the sound as a member pointer, so the test for a missing sound manager sits in one place.
void SellingSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

void SetSellingText(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(text);
    }
}

template <class T>
void ShowSellingPart(const engine::Handle<T>& field, bool shown)
{
    if (T* part = field.Get()) {
        part->GetGameObject().SetActive(shown);
    }
}

// A second tap within a second confirms; the first floats an empty text.
void SellingConfirmTap(BasicButton& button, std::function<void()> confirmed)
{
    // Just one branch runs, so moving `confirmed` in both is fine.
    if (engine::Button* pressed = button.Button()) {
        Utils::SetOnDoubleClick(*pressed, std::move(confirmed), std::string());
    } else {
        button.SetOnDoubleClick(std::move(confirmed), std::string());
    }
}

// Returns the button's long press component and adds one when the layout has none, so a later call
// finds the same component. A missing button gives null.
LongPressButton* HeldRepeat(BasicButton* button)
{
    if (button == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = button->GetGameObject();
    auto* held = node.GetComponent<LongPressButton>();
    return held != nullptr ? held : &node.AddComponent<LongPressButton>();
}

} // namespace

void SellingSetupPanel::Awake()
{
    const engine::GameObject& root = GetGameObject();
    textItemName = TrainLayout::Text(root, "textItemName");
    itemsAmount = TrainLayout::Cell(root, "itemsAmount");
    goldAmount = TrainLayout::Cell(root, "goldAmount");
    itemsAmountInc = TrainLayout::PlainButton(root, "itemsAmountInc");
    itemsAmountDec = TrainLayout::PlainButton(root, "itemsAmountDec");
    goldAmountInc = TrainLayout::PlainButton(root, "goldAmountInc");
    goldAmountDec = TrainLayout::PlainButton(root, "goldAmountDec");
    itemsAmountIncLong = HeldRepeat(itemsAmountInc.Get());
    itemsAmountDecLong = HeldRepeat(itemsAmountDec.Get());
    goldAmountIncLong = HeldRepeat(goldAmountInc.Get());
    goldAmountDecLong = HeldRepeat(goldAmountDec.Get());
    adToggleButton = TrainLayout::PlainButton(root, "adToggleButton");
    adIsOnSign = TrainLayout::Image(root, "adIsOnSign");
    adWaitText = TrainLayout::Text(root, "adWaitText");
    adUseText = TrainLayout::Text(root, "adUseText");
    adTimer = TrainLayout::Text(root, "adTimer");
    speedUpAdButton = TrainLayout::TextButton(root, "speedUpAdButton");
    speedUpAdForWathingAddButton = TrainLayout::TextButton(root, "speedUpAdForWathingAddButton");
    sellButton = TrainLayout::TextButton(root, "sellButton");
}

// Can be called again: the first screen is kept while its handle is valid and the wiring is not
// repeated, but the promotion switch goes back to its default, on when a free promotion is
// available and off otherwise.
void SellingSetupPanel::Init(MarketAddScreen& screen)
{
    if (!_screen) {
        _screen = &screen;
    }
    const UserMarket* market = HostMarket();
    NeedAd.SetValue(market != nullptr && market->IsTTFreeAdAvailable());
    InitOnce();
}

// Gives null when the screen, its slot or the slot's market is missing. A non-null result
// therefore also proves that the screen has a slot, which the purchase handler relies on.
UserMarket* SellingSetupPanel::HostMarket() const
{
    const MarketAddScreen* screen = _screen.Get();
    return screen != nullptr && screen->Slot != nullptr ? screen->Slot->Market : nullptr;
}

void SellingSetupPanel::InitOnce()
{
    // The subscriptions last until OnDestroy, so a second pass would make one tap on a plus button
    // add 2 instead of 1.
    if (_initOnce) {
        return;
    }
    _initOnce = true;
    _subscriptions.Add(ItemsAmount.Subscribe([this](int count) {
        if (ItemCountView* view = itemsAmount.Get(); view != nullptr && view->count) {
            view->count->SetText("x" + std::to_string(count));
        }
    }));
    _subscriptions.Add(GoldAmount.Subscribe([this](int price) {
        if (ItemCountView* view = goldAmount.Get(); view != nullptr && view->count) {
            view->count->SetText(std::to_string(price));
        }
    }));
    _subscriptions.Add(NeedAd.Subscribe([this](bool on) { ShowSellingPart(adIsOnSign, on); }));
    WireAmountButtons();
    WireAdButtons();
    if (ButtonText* sell = sellButton.Get()) {
        sell->SetText(Utils::Localize("market_btn_send"));
        _subscriptions.Add(sell->onClick().Subscribe([this](const engine::Unit&) {
            // The values are read at the moment of the tap, so the screen gets what the player
            // last set. Without a chosen item the tap does nothing.
            if (MarketAddScreen* screen = _screen.Get(); screen != nullptr && SellingItem != nullptr) {
                screen->SellItem(SellingItem, ItemsAmount.Value(), GoldAmount.Value(), NeedAd.Value());
            }
        }));
    }
    // The tick goes on while the panel is hidden, which is why RefreshAd checks visibility before
    // it logs an advert.
    if (engine::Application::Current() != nullptr) {
        _subscriptions.Add(engine::FrameStreams::Interval(1, [this] { RefreshAd(); }));
    }
    RefreshAd();
}

void SellingSetupPanel::WireAmountButtons()
{
    // The change hangs on the click and the sound on the press down, so the two are separate
    // streams. A button without a long press component still changes the value but makes no sound.
    const auto wire = [this](BasicButton* button, LongPressButton* held, auto change, auto sound) {
        if (button == nullptr) {
            return;
        }
        _subscriptions.Add(button->onClick().Subscribe([change](const engine::Unit&) { change(); }));
        if (held != nullptr) {
            _subscriptions.Add(held->OnPressDown.Subscribe(sound));
        }
    };
    // The handlers pass the wanted value, not a step, and may ask for one outside the limits;
    // ChangeItemAmount and ChangeGoldAmount bring it back into range.
    wire(itemsAmountInc.Get(), itemsAmountIncLong.Get(), [this] { ChangeItemAmount(ItemsAmount.Value() + 1); },
        [this] { PlaySoundClick(); });
    wire(itemsAmountDec.Get(), itemsAmountDecLong.Get(), [this] { ChangeItemAmount(ItemsAmount.Value() - 1); },
        [this] { PlaySoundClick(); });
    wire(goldAmountInc.Get(), goldAmountIncLong.Get(), [this] { ChangeGoldAmount(GoldAmount.Value() + 1); },
        [this] { PlaySoundMoneyUp(); });
    wire(goldAmountDec.Get(), goldAmountDecLong.Get(), [this] { ChangeGoldAmount(GoldAmount.Value() - 1); },
        [this] { PlaySoundMoneyDown(); });
}

void SellingSetupPanel::WireAdButtons()
{
    if (BasicButton* toggle = adToggleButton.Get()) {
        _subscriptions.Add(toggle->onClick().Subscribe([this](const engine::Unit&) { ToggleNeedAd(); }));
    }
    SetSellingText(adWaitText, Utils::Localize("use_teletype_time"));
    SetSellingText(adUseText, Utils::Localize("show_in_newspaper"));
    if (ButtonText* buy = speedUpAdButton.Get()) {
        const Market* market = Game::Static != nullptr ? Game::Static->Market.get() : nullptr;
        buy->SetText(market != nullptr ? std::to_string(market->AdPrice.Count) : std::string());
        SellingConfirmTap(*buy, [this] {
            PlaySoundClick();
            const MarketAddScreen* screen = _screen.Get();
            UserMarket* market = HostMarket();
            // The state can change between wiring and the second tap, so it is tested again here:
            // nothing is bought for a slot already promoted or while a promotion is free.
            // HostMarket returned a market, so the slot exists and can be read without a test of
            // its own.
            if (screen != nullptr && market != nullptr && !screen->Slot->WithPromotion() && !market->IsTTFreeAdAvailable()) {
                market->BuyAd(nullptr);
            }
        });
    }
    if (ButtonText* watch = speedUpAdForWathingAddButton.Get()) {
        _subscriptions.Add(watch->onClick().Subscribe([this](const engine::Unit&) {
            PlaySoundClick();
            ::AdvertisingController* adverts = Game::AdvertisingController();
            if (adverts == nullptr || !adverts->IsMarketTeletypePossible()) {
                return;
            }
            // The panel may be destroyed while the advert plays, so the callback holds a handle
            // and looks the market up again when the advert is done.
            engine::Handle<SellingSetupPanel> self(this);
            adverts->ShowAdvertising(UserAdType::AD_REWARD_MARKET_FORCE, [self](const AdOptions& options) {
                if (SellingSetupPanel* panel = self.Get()) {
                    if (UserMarket* market = panel->HostMarket()) {
                        market->BuyAd(&options);
                    }
                }
            }, [] {});
        }));
    }
}

int SellingSetupPanel::HeldAmount() const
{
    return SellingItem != nullptr ? SellingItem->UserAmount(SELLING_HOME_AREA, false) : 0;
}

// The stack's price bounds: the integer product of count and unit price, then the factor in floats.
int SellingSetupPanel::PriceBound(float factor, int count) const
{
    // With a count of 3, a unit price of 5 and a factor of 0.5 the product is 15, and 7.5 is
    // rounded down to 7. Without an item the bound is 0.
    const int base = SellingItem != nullptr ? count * SellingItem->DefaultSellMoney : 0;
    return static_cast<int>(std::floor(factor * static_cast<float>(base)));
}

void SellingSetupPanel::SetSellItem(const std::shared_ptr<Item>& item)
{
    SellingItem = item;
    // A null item hides the panel and leaves the previous count and price in place.
    GetGameObject().SetActive(item != nullptr);
    if (item == nullptr) {
        return;
    }
    SetSellingText(textItemName, item->Name());
    if (ItemCountView* view = itemsAmount.Get()) {
        view->SetItem(item).Done();
    }
    // The price must be 0 before the count is set: that tells ChangeItemAmount to start in the
    // middle of the range. Otherwise the previous item's unit price would carry over to this one.
    GoldAmount.SetValue(0);
    // Integer division rounds down, so 7 held start at 3. One held gives 0, which ChangeItemAmount
    // raises to 1.
    ChangeItemAmount(HeldAmount() / 2);
    // Comes after the panel is switched on, so an advert button that is now in view can be logged
    // at once instead of on the next tick.
    RefreshAd();
}

void SellingSetupPanel::ChangeItemAmount(int countNew)
{
    // Without an item there are no limits to apply, so the value is stored as given.
    if (SellingItem == nullptr) {
        ItemsAmount.SetValue(countNew);
        return;
    }
    const Settings* settings = SellingSettings();
    // Without settings both factors are 0, so both bounds and the price come out as 0.
    const float minKoef = settings != nullptr ? settings->ITEM_MIN_PRICE_KOEF : 0;
    const float maxKoef = settings != nullptr ? settings->ITEM_MAX_PRICE_KOEF : 0;
    const int cap = std::min(settings != nullptr ? settings->MAX_SELL_COUNT : HeldAmount(), HeldAmount());
    // The lower limit is tested first, so the count is at least 1 even when nothing is held. With
    // 20 held and a sale limit of 10, asking for 11 gives 10 and asking for 0 gives 1.
    const int n = countNew < 1 ? 1 : std::min(cap, countNew);
    int target = 0;
    if (GoldAmount.Value() < 1) {
        const float base = static_cast<float>(n * SellingItem->DefaultSellMoney);
        // The middle of the two bounds. For 3 items at 10 each with factors 0.5 and 2, the base is
        // 30 and 2.5 * 30 * 0.5 = 37.5 gives 37, between the bounds 15 and 60.
        target = static_cast<int>(std::floor((minKoef + maxKoef) * base * 0.5f));
    } else {
        // The unit price carries over; an empty count before has none to carry.
        const int before = std::max(1, ItemsAmount.Value());
        // ItemsAmount must still hold the old count here. Going from 3 items at 37 to 4 gives 37 /
        // 3 * 4 = 49.3, so 49. Rounding down on each change means that going up and back can lose
        // a coin: 49 / 4 * 3 gives 36.
        target = static_cast<int>(std::floor(static_cast<float>(GoldAmount.Value()) / static_cast<float>(before) * static_cast<float>(n)));
    }
    const int lo = PriceBound(minKoef, n);
    const int hi = PriceBound(maxKoef, n);
    // The bounds move with the count, so the carried price is checked against those for the new
    // count.
    GoldAmount.SetValue(target < lo ? lo : std::min(target, hi));
    ItemsAmount.SetValue(n);
}

bool SellingSetupPanel::WasRecentlyChangedGold() const
{
    // The start value of -1 means no change yet, so the first one does not count as recent. After
    // a change at 5.000 s, one at 5.005 s is recent and one at 5.020 s is not.
    return _lastGoldChange >= 0 && engine::Time::Now() - _lastGoldChange < TIMES_STEP_MS / 1000.0;
}

void SellingSetupPanel::ChangeGoldAmount(int priceNew)
{
    if (SellingItem == nullptr) {
        GoldAmount.SetValue(priceNew);
        return;
    }
    const int old = GoldAmount.Value();
    // A request for the current price returns before the time and the step are touched, so it
    // neither prolongs a hold nor ends one.
    if (priceNew == old) {
        return;
    }
    const Settings* settings = SellingSettings();
    const int n = ItemsAmount.Value();
    const int lo = PriceBound(settings != nullptr ? settings->ITEM_MIN_PRICE_KOEF : 0, n);
    const int hi = PriceBound(settings != nullptr ? settings->ITEM_MAX_PRICE_KOEF : 0, n);
    // Speeding up needs a recent change and a price from 2 up to just below the upper bound. At
    // the upper bound the step starts again at 1, so coming down from there begins slowly.
    if (WasRecentlyChangedGold() && old < hi && old >= 2) {
        const float step = _lastGoldStep;
        _lastGoldStep = step * STEP_MULTIPLIER;
        // The whole part of the step is added to the 1 that the button asked for, while the
        // fraction is kept for the next round. The steps run 1, 1.34, 1.80, 2.41, 3.22, so a hold
        // moves the price by 1 first, then by 2, 2, 2, 3 and 4.
        const int further = static_cast<int>(std::floor(step));
        priceNew += priceNew > old ? further : -further;
    } else {
        _lastGoldStep = 1;
    }
    // Clamping comes after the speed-up, since a large step can overshoot either bound.
    if (priceNew < lo) {
        priceNew = lo;
    } else if (priceNew > hi) {
        priceNew = hi;
    }
    _lastGoldChange = engine::Time::Now();
    GoldAmount.SetValue(priceNew);
}

void SellingSetupPanel::ToggleNeedAd()
{
    PlaySoundClick();
    const UserMarket* market = HostMarket();
    // Turns on just when a promotion is free and the switch was off; in the other cases the result
    // is off, so a tap cannot turn it on while there is none.
    NeedAd.SetValue(market != nullptr && market->IsTTFreeAdAvailable() && !NeedAd.Value());
}

void SellingSetupPanel::RefreshAd()
{
    const UserMarket* market = HostMarket();
    if (market == nullptr) {
        return;
    }
    ButtonText* watch = speedUpAdForWathingAddButton.Get();
    // A free promotion needs no waiting, so the timer and both ways to shorten the wait are
    // hidden.
    if (market->IsTTFreeAdAvailable()) {
        ShowSellingPart(adTimer, false);
        ShowSellingPart(adWaitText, false);
        ShowSellingPart(speedUpAdButton, false);
        ShowSellingPart(speedUpAdForWathingAddButton, false);
        ShowSellingPart(adUseText, true);
        // The advert offer is hidden now, so the mark is cleared to let its next appearance be
        // logged.
        _wasAdvert = false;
    } else {
        ShowSellingPart(adTimer, true);
        ShowSellingPart(adWaitText, true);
        ShowSellingPart(speedUpAdButton, true);
        ShowSellingPart(adUseText, false);
        const ::AdvertisingController* adverts = Game::AdvertisingController();
        const bool advert = adverts != nullptr && adverts->IsRewardAvailable(UserAdType::AD_REWARD_MARKET_FORCE, false);
        ShowSellingPart(speedUpAdForWathingAddButton, advert);
        if (advert && watch != nullptr) {
            // Counts as seen while the panel itself is in view. Hidden ticks set the mark back to
            // false, so opening the panel again logs the offer once more.
            const bool seen = IsActiveAndEnabled();
            if (seen != _wasAdvert) {
                _wasAdvert = seen;
                if (seen) {
                    ServerLogs::OnAdvertSeen(static_cast<int>(UserAdType::AD_REWARD_MARKET_FORCE));
                }
            }
        } else {
            _wasAdvert = false;
        }
    }
    const std::int64_t left = market->FreeTTAdTimeLeft();
    // The label is rewritten when the remaining time has changed. The stored time starts at -1, so
    // a first value of 0 is still written.
    if (left != _lastTimerTime) {
        _lastTimerTime = left;
        SetSellingText(adTimer, TextFormatting::GetNumericTime(left, true, true));
    }
}

void SellingSetupPanel::PlaySoundClick() { SellingSound(&SoundManager::PlaySoundClickIcons); }

void SellingSetupPanel::PlaySoundMoneyUp() { SellingSound(&SoundManager::PlaySoundHigherPrice); }

void SellingSetupPanel::PlaySoundMoneyDown() { SellingSound(&SoundManager::PlaySoundLowerPrice); }

// The tick and the click handlers capture `this`, so they must not outlive the panel.
void SellingSetupPanel::OnDestroy() { _subscriptions.Dispose(); }
