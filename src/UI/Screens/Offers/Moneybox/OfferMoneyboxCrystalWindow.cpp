/*
 * Runs a money box window from its opening to the animation after a sale. Of opens the window and
 * hands the box to Init, which relies on the controls OnAwake found, fills them and subscribes to
 * the box's count and countdown flag. A count change then redraws the bar, texts, fill animation
 * and buy button, unless a purchase holds CanClose false. A purchase takes a payment lock and a
 * reload lock, which the success and cancel paths release at different moments. The sale's
 * callbacks hold a Handle, since the window may be gone when they run.
 */
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCrystalWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "Network/Queries/ServerObjects/Offers/TriggerType.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/HUD/Money1Display.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxCommonObjects.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/ServerDataUpdater.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

void SetMoneyboxPartShown(const engine::Handle<engine::GameObject>& node, bool shown) { WindowLayout::SetActive(node.Get(), shown); }

} // namespace

OfferMoneyboxCrystalWindow* OfferMoneyboxCrystalWindow::Of(
    std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams)
{
    WindowsController* windows = Game::Windows();
    return Opened(windows != nullptr ? windows->ScreenChange<OfferMoneyboxCrystalWindow>(false, nullptr, true, logParams)
                                     : nullptr,
        std::move(box));
}

int OfferMoneyboxCrystalWindow::GetAnimStage(int count, int maxCount)
{
    // A box without capacity would divide by zero: it is empty or full.
    if (maxCount <= 0) {
        return count <= 0 ? 0 : PROGRESS_ANIM_COUNT;
    }
    const float ratio = static_cast<float>(count) / static_cast<float>(maxCount);
    // A negative count would round down to a stage below 0: -10 of 100 would give -1 and the name
    // "st_-1".
    if (ratio < 0.0f) {
        return 0;
    }
    // An overfilled box stays at stage 4. Without this, 150 of 100 would give 6, and "st_6" is the
    // first reward animation.
    if (ratio > 1.0f) {
        return PROGRESS_ANIM_COUNT;
    }
    // Any content below a quarter counts as stage 1, so a nearly empty box still differs from an
    // empty one. Elsewhere the ratio times 4 is rounded down: of 100, 0 gives 0, 1 gives 1, 50
    // gives 2, 99 gives 3 and 100 gives 4.
    if (ratio > 0.0f && ratio < 0.25f) {
        return 1;
    }
    return static_cast<int>(std::floor(ratio * static_cast<float>(PROGRESS_ANIM_COUNT)));
}

std::string OfferMoneyboxCrystalWindow::GetAnimName(int count, int maxCount)
{
    // The fill stages use "st_0" to "st_4"; the names from "st_5" on belong to the animations
    // after a purchase.
    return PROGRESS_ANIM_PREFIX + std::to_string(GetAnimStage(count, maxCount));
}

std::string OfferMoneyboxCrystalWindow::TextKey(const UserOfferMoneyBox& box, const std::string& suffix)
{
    // The localisation keys follow the enum's wire text, so renaming a kind there also changes the
    // texts looked up. A wire text "Coins" with the suffix "_top_desc1" gives
    // "moneybox_coins_top_desc1".
    std::string kind = TolerantStringEnumConverter{}.WireText(box.BoxType);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "moneybox_" + kind + suffix;
}

void OfferMoneyboxCrystalWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // Init and the later handlers use _common without a null check, so this has to run before
    // them.
    _common = &MoneyboxCommonObjects::On(root);
    counterItemIcon = WindowLayout::ImageAt(root, "counterItemIcon");
    moneyBox = WindowLayout::Node(root, "moneyBox");
    title = WindowLayout::TextAt(root, "title");
    halo = WindowLayout::Node(root, "halo");
    exposion = WindowLayout::Node(root, "exposion");
    // Stays hidden until OnBuyComplete shows it between the shake and the reward animation.
    SetMoneyboxPartShown(exposion, false);
    // Looked up once here because OnTimer puts it before the remaining time twice a second.
    _timeLeftSavedString = Utils::Localize("time_left_desc");
    WindowLayout::AddCloser(*this);
}

void OfferMoneyboxCrystalWindow::OnDestroy()
{
    _timerSub.Dispose();
    _subscriptions.Dispose();
    // A window destroyed during a purchase has to release the reload lock here: the sale's
    // callbacks would find their handle empty and do nothing. Both callbacks clear _buyInProgress,
    // so the lock is not released a second time after them.
    if (_buyInProgress && Game::GameReloader() != nullptr) {
        Game::GameReloader()->UpdateUnlock(RELOAD_LOCK);
    }
    AbstractWindow::OnDestroy();
}

UserOffer* OfferMoneyboxCrystalWindow::Offer() const { return _moneyBox.get(); }

std::shared_ptr<Item> OfferMoneyboxCrystalWindow::HeldItemOf(MoneyBoxType type)
{
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    const Items& items = *Game::Static->Items;
    switch (type) {
    case MoneyBoxType::Coins:
        return items.Money1();
    case MoneyBoxType::Energy:
        return items.Get(Item::ISLAND_ENERGY);
    // Crystals share the return below with any value that matches no case.
    case MoneyBoxType::Crystals:
        break;
    }
    return items.Money2();
}

// The bar's end pictures show what the box holds, so their stand-ins are that
// money, not the counter item that measures the fill.
std::shared_ptr<Item> OfferMoneyboxCrystalWindow::HeldItem() const { return HeldItemOf(_moneyBox->BoxType); }

bool OfferMoneyboxCrystalWindow::CanBuy() const { return _moneyBox != nullptr && _moneyBox->CanBuy(); }

bool OfferMoneyboxCrystalWindow::IsFull() const { return _moneyBox != nullptr && _moneyBox->IsFull(); }

void OfferMoneyboxCrystalWindow::Init(std::shared_ptr<UserOfferMoneyBox> box)
{
    _moneyBox = std::move(box);
    // Without a box the buttons stay unwired and nothing is subscribed. CanBuy, IsFull, StartTimer
    // and the help methods check for this state themselves.
    if (_moneyBox == nullptr) {
        GameLogger::error("[Offers] " + ClassName() + " init failed UserOfferMoneyBox is null");
        return;
    }
    MoneyboxCommonObjects& common = *_common;
    const int maxCount = _moneyBox->MaxCount();
    common.SetSliderParams(maxCount, GetCountString(maxCount));
    if (const std::shared_ptr<Item> held = HeldItem(); held != nullptr) {
        common.SetSliderIcons(ItemPathMin(), ItemPathMax(), *held);
    }
    // Inside this block box is the scene node; it hides the parameter, which was moved from above.
    if (engine::GameObject* box = moneyBox.Get()) {
        _animController = &AnimationControllerFactory::CreateAnimationController(*box);
    }
    if (ItemCountView* counter = common.RewardCounter(); counter != nullptr && counterItemIcon.Get() != nullptr) {
        counter->icon = counterItemIcon;
        // The counter counts what the box holds: its picture is the crystal (coin, energy) the bar's
        // ends show, not the box's own counter item, whose stand-in reads as letters.
        const std::shared_ptr<Item> held = HeldItem();
        if (const std::shared_ptr<Item>& shown = held != nullptr ? held : _moneyBox->Item; shown != nullptr) {
            IconPlacer::LoadItemImage(counterItemIcon.Get(), *shown).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
    // A repeated Init must not leave the handlers of the previous box subscribed next to the new
    // ones.
    _subscriptions.Clear();
    _subscriptions.Add(_moneyBox->Count().Subscribe([this](int count) { OnCountUpdate(count); }));
    UpdateTextFields();
    // Only the start of a countdown is handled here; OnTimer notices its end and drops the tick
    // itself.
    _subscriptions.Add(_moneyBox->NeedTimeLeft.Subscribe([this](bool running) {
        if (running) {
            StartTimer();
        }
    }));
    common.OnBuyClick([this] { OnBuyClick(); });
    common.OnHelpClick([this] { OnHelpClick(); });
    common.OnMoneyboxClick([this] { OnMoneyboxClick(); });
    common.ShowTopDescription2(false);
    common.SetSliderValue(_moneyBox->Count().Value(), true);
}

void OfferMoneyboxCrystalWindow::OnCountUpdate(int count)
{
    // The halo follows the count even during a purchase; everything after the next check does not.
    SetMoneyboxPartShown(halo, IsFull());
    // CanClose is false from the buy click until the sale is cancelled or the reward has played.
    // Going on would replace the shake or reward animation with a fill stage and bring back the
    // button and texts that the purchase hid.
    if (!CanClose.Value()) {
        return;
    }
    MoneyboxCommonObjects& common = *_common;
    if (!_buyInProgress) {
        if (ItemCountView* counter = common.RewardCounter()) {
            WindowLayout::SetText(counter->count, GetCountString(count));
        }
    }
    PlayAnim(GetAnimName(count, _moneyBox->MaxCount()), true).Done([] {}, [](const std::exception_ptr&) {});
    common.EnableBuyBtn(CanBuy());
    common.ShowTopDescription(IsFull());
    UpdateTextFields();
    common.SetSliderValue(count, false);
    StartTimer();
}

void OfferMoneyboxCrystalWindow::UpdateTextFields()
{
    const UserOfferMoneyBox& box = *_moneyBox;
    MoneyboxCommonObjects& common = *_common;
    WindowLayout::SetText(title, Utils::Localize(TextKey(box, "_window_title")));
    // The countdown is written to the same description text, so while it runs the fixed sentence
    // would overwrite the time until the next tick.
    if (!box.NeedTimeLeft.Value()) {
        common.SetDescription(Utils::Localize(TextKey(box, IsFull() ? "_window_desc_full" : "_window_desc")));
    }
    common.SetBuyBtnText(Utils::Localize(TextKey(box, "_buybtn_title")), box.BankItem.get());
    common.SetTopDescription(Utils::Localize(TextKey(box, "_top_desc1")), Utils::Localize(TextKey(box, "_top_desc2")));
    common.SetTopDescription2(Utils::Localize(TextKey(box, "_top_desc3")));
}

void OfferMoneyboxCrystalWindow::StartTimer()
{
    // Each count change comes through here, so the old tick is dropped first; otherwise several
    // would run side by side.
    _timerSub.Dispose();
    if (_moneyBox == nullptr || !_moneyBox->NeedTimeLeft.Value()) {
        return;
    }
    // Shows the time at once instead of after the first half second. This call may also close the
    // window, hence the second check before the repeating tick is set up.
    OnTimer();
    if (_moneyBox->NeedTimeLeft.Value() && !WasClose()) {
        _timerSub = Utils::ForEachTime(TIMER_PERIOD, [this] { OnTimer(); });
    }
}

void OfferMoneyboxCrystalWindow::OnTimer()
{
    if (!_moneyBox->NeedTimeLeft.Value()) {
        _timerSub.Dispose();
        return;
    }
    const std::int64_t left = _moneyBox->TimeLeft();
    // With less than one unit of time left the offer is over, and the window closes itself.
    if (left < 1) {
        _timerSub.Dispose();
        Close();
        return;
    }
    _common->SetDescription(_timeLeftSavedString + " " + TextFormatting::GetCharNumericTime(left, true, 2, false, false));
}

void OfferMoneyboxCrystalWindow::OnBuyClick()
{
    // _buyInProgress turns away a second click while the first sale is still open.
    if (_moneyBox == nullptr || _buyInProgress) {
        return;
    }
    _buyInProgress = true;
    CanClose.SetValue(false);
    // A countdown that ran out now would call Close in the middle of the payment.
    _timerSub.Dispose();
    MoneyboxCommonObjects& common = *_common;
    common.EnableBuyBtn(false);
    common.ShowLoader(true);
    common.ShowTopDescription(false);
    common.ShowDescription(false);
    common.ShowBuyBtn(false);
    common.EnbleHelpBtn(false);
    // Paired with the unlock in OnBuyCancel or, after a successful sale, with the one in the
    // Finally step once the reward has played.
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->LockPaymentPromise();
    }
    if (Game::GameReloader() != nullptr) {
        Game::GameReloader()->UpdateLock(RELOAD_LOCK);
    }
    // The sale can outlast the window, so the callbacks look it up through a handle instead of
    // capturing this.
    engine::Handle<OfferMoneyboxCrystalWindow> self(this);
    _moneyBox->BuyBankItem(_moneyBox->BankItem.get(),
        [self] {
            if (OfferMoneyboxCrystalWindow* window = self.Get()) {
                window->OnBuyComplete();
            }
        },
        [self] {
            if (OfferMoneyboxCrystalWindow* window = self.Get()) {
                window->OnBuyCancel();
            }
        });
}

void OfferMoneyboxCrystalWindow::OnBuyComplete()
{
    // Cleared together with the reload lock, so that OnDestroy does not release it again. CanClose
    // stays false until the reward has played.
    _buyInProgress = false;
    if (Game::GameReloader() != nullptr) {
        Game::GameReloader()->UpdateUnlock(RELOAD_LOCK);
    }
    MoneyboxCommonObjects& common = *_common;
    if (ItemCountView* counter = common.RewardCounter()) {
        counter->GetGameObject().SetActive(false);
    }
    common.ShowLoader(false);
    common.ShowTopDescription2(true);
    engine::Handle<OfferMoneyboxCrystalWindow> self(this);
    // A click on the box resolves the kept copy of this promise, which ends the race below early.
    // Untouched, the shake lasts 3 seconds.
    engine::Promise<void> shakeSkipped;
    _shakePromise = shakeSkipped;
    PlayAnim(SHAKE_ANIM, true).Done([] {}, [](const std::exception_ptr&) {});
    engine::Promise<void>::Race({Utils::Wait(SHAKE_ANIM_TIME), shakeSkipped})
        .Then([self] {
            OfferMoneyboxCrystalWindow* window = self.Get();
            if (window == nullptr) {
                // Rejecting skips the remaining animations, but Finally still runs and frees the
                // payment lock even when the window is gone.
                return engine::Promise<void>::Rejected();
            }
            // From here on a click on the box has nothing to resolve.
            window->_shakePromise.reset();
            SetMoneyboxPartShown(window->exposion, true);
            window->PlayAnim(REWARD_ANIM_1, false).Done([] {}, [](const std::exception_ptr&) {});
            return Utils::Wait(REWARD_ANIM_TIME);
        })
        .Then([self] {
            OfferMoneyboxCrystalWindow* window = self.Get();
            return window != nullptr ? window->PlayAnim(REWARD_ANIM_RELOAD, false) : engine::Promise<void>::Rejected();
        })
        .Finally([self] {
            // Outside the window check on purpose: the lock belongs to the game, not to this
            // window.
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->UnlockPaymentPromise();
            }
            if (OfferMoneyboxCrystalWindow* window = self.Get()) {
                window->CanClose.SetValue(true);
                window->Close();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

void OfferMoneyboxCrystalWindow::OnBuyCancel()
{
    // Cleared before Close, so a destruction that follows leaves the reload lock to the release
    // below.
    _buyInProgress = false;
    CanClose.SetValue(true);
    Close();
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->UnlockPaymentPromise();
    }
    if (Game::GameReloader() != nullptr) {
        Game::GameReloader()->UpdateUnlock(RELOAD_LOCK);
    }
}

// Only the shake after a purchase listens to the box.
void OfferMoneyboxCrystalWindow::OnMoneyboxClick()
{
    // Empty before a purchase and after the shake. The pending check keeps a quick second click
    // from resolving the promise twice.
    if (_shakePromise && _shakePromise->IsPending()) {
        _shakePromise->Resolve();
    }
}

engine::Promise<void> OfferMoneyboxCrystalWindow::PlayAnim(const std::string& name, bool loop)
{
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        // A missing controller becomes a rejected promise, so callers need no null check: fill
        // animations ignore it, and the reward chain goes straight to its Finally step.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No money box animation")));
    }
    return controller->Play(name, loop);
}

std::string OfferMoneyboxCrystalWindow::GetCountString(int count) const { return Money1Display::FormatValue(count); }

void OfferMoneyboxCrystalWindow::OnHelpClick()
{
    // Three amounts go with two titles; the help window matches each list to its own texts, so
    // their lengths may differ.
    MoneyboxHelpWindow::Of(DialogueWindow::GetIconName("girl_big"),
        HelpCounts({TriggerType::PersOrder, TriggerType::OrdersBoard, TriggerType::Train}), HelpTitles(2));
}

std::vector<int> OfferMoneyboxCrystalWindow::HelpCounts(const std::vector<TriggerType>& triggers) const
{
    // Without a box there is still one zero per trigger, so the result always has an entry for
    // each.
    return _moneyBox != nullptr ? _moneyBox->GetDropCountValues(triggers) : std::vector<int>(triggers.size(), 0);
}

std::vector<std::string> OfferMoneyboxCrystalWindow::HelpTitles(int count) const
{
    std::vector<std::string> titles;
    // Titles are numbered from 1 in the keys: a count of 2 asks for "_help_title_1" and
    // "_help_title_2". Without a box the list is empty.
    for (int index = 1; index <= count && _moneyBox != nullptr; ++index) {
        titles.push_back(Utils::Localize(TextKey(*_moneyBox, "_help_title_" + std::to_string(index))));
    }
    return titles;
}
