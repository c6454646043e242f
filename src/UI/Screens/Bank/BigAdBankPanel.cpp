/*
 * Runs the big panel whose reward is earned by watching an advert. Its button shows either the
 * watch count or a countdown, and is locked while no advert is ready. Advert news, the timer and
 * Init all lead to the same two steps, refreshing the text and rechecking the lock. The countdown
 * and the event listener both point at this panel, so they have to end with it.
 */
#include "UI/Screens/Bank/BigAdBankPanel.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Bank/BankMainItem.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Ad/UserAdPoint.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A visible count of 3 and a Max of 5 give the watch label followed by (3/5). Without a point the
// numbers stay empty and the ending is (/).
std::string BigAdBankPanel::WatchText(const UserAdPoint* point)
{
    const std::string count = point != nullptr ? std::to_string(point->VisibleCount()) : std::string();
    const std::string max = point != nullptr ? std::to_string(point->Max) : std::string();
    return Utils::Localize("cinema_watch") + " (" + count + "/" + max + ")";
}

void BigAdBankPanel::Awake()
{
    BigGiftBankPanel::Awake();
    materialTextFp = WindowLayout::TextAt(GetGameObject(), "materialTextFp");
}

void BigAdBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    // The argument was moved away by Store, so the pack is read back from where Store put it.
    const Pack& pack = UserBankPackItem();
    if (pack == nullptr) {
        return;
    }
    const std::shared_ptr<Item> first = pack->Items.empty() ? nullptr : pack->Items.front().GetItem();
    BankMainItem* count = itemCountView.Get();
    // The count of a farmer-pass item takes its colour from materialTextFp, which serves here as a
    // sample.
    if (count != nullptr && count->mainItemCountField && materialTextFp && Items::IsFPItem(first.get())) {
        count->mainItemCountField->SetColor(materialTextFp->GetColor());
    }
    ShowGift("ad_icon_", Utils::Localize("cinema_watch"));
    // Comes after ShowGift, so that the count or countdown replaces the plain watch label.
    if (AdUseMax()) {
        OnTimer();
    }
    // The flag keeps a second Init from adding the listener again and tells OnDestroy whether
    // there is one to remove.
    if (!_listensToAds) {
        EventController::AddListener(
            EventController::EventDelegate<GameEvents::UserAdsUpdated>(this, &BigAdBankPanel::OnUserAdsUpdated));
        _listensToAds = true;
    }
    CheckButtonLock();
}

// Serves both as the timer's tick and as a plain refresh. With time left it shows the countdown
// and starts the timer if none runs; at 0 or without a point it ends the timer and shows the watch
// text.
void BigAdBankPanel::OnTimer()
{
    const Pack& pack = UserBankPackItem();
    const auto point = pack != nullptr ? AdPoint(pack->AdvertId) : nullptr;
    const std::int64_t timeLeft = point != nullptr ? point->GetTimeLeftToAvailable() : 0;
    if (timeLeft <= 0) {
        // A countdown that ends here frees the button without waiting for news of the adverts.
        if (!_timerSubscribe.IsDisposed()) {
            _timerSubscribe.Dispose();
            CheckButtonLock();
        }
        SetButtonText(WatchText(point.get()));
        return;
    }
    SetButtonText(TextFormatting::GetNumericTime(timeLeft, true, true));
    // A wait that starts after a watch counts down as well.
    if (_timerSubscribe.IsDisposed()) {
        // The timer calls this method again, and the test above keeps those ticks from starting
        // further timers.
        _timerSubscribe = engine::FrameStreams::Interval(TIMER_SECONDS, [this] { OnTimer(); });
    }
}

void BigAdBankPanel::CheckButtonLock()
{
    const bool ready = CheckAdvertReadiness(_wasAdvert);
    if (ButtonTextIcon* button = btn.Get()) {
        button->SetLock(!ready, true);
    }
}

void BigAdBankPanel::OnAdsUpdated()
{
    CheckButtonLock();
    if (AdUseMax()) {
        OnTimer();
    }
}

void BigAdBankPanel::OnBtnClick()
{
    ButtonTextIcon* button = btn.Get();
    // Without a button the panel's own object is passed instead.
    WatchAdvert(YouGotItemsWindow::TYPE_REWARD, button != nullptr ? button->GetGameObject() : GetGameObject());
}

void BigAdBankPanel::OnDestroy()
{
    // The timer's callback holds a bare pointer to this panel, so it must be disposed before the
    // panel goes.
    _timerSubscribe.Dispose();
    if (_listensToAds) {
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsUpdated>(this, &BigAdBankPanel::OnUserAdsUpdated));
        _listensToAds = false;
    }
    BigGiftBankPanel::OnDestroy();
}
