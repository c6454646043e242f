/*
 * Shows a chest's rewards and opens the chest in one of three ways: its time runs out, the player
 * pays, or the player watches an advert. Init binds the window to a shared chest record, and a
 * timer and an advert listener then keep the countdown and the advert button current. All three
 * ways end in OpenChest, which resolves the promise that the chest's flow waits on and closes the
 * window. Paying and watching first set their mark on the record, so the flow can tell them apart.
 */
#include "UI/Screens/Offers/BeagleChestWindow.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float CHEST_TIMER_PERIOD = 1.0f;

} // namespace

void BeagleChestWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    header = Utils::GetChildComponentByName<engine::Text>(root, "header");
    timerText = Utils::GetChildComponentByName<engine::Text>(root, "timerText");
    openNowText = Utils::GetChildComponentByName<engine::Text>(root, "openNowText");
    btnForMoney = YouGotItemsNewWindowScrollContainer::TextIconButton(root, "btnForMoney");
    btnForAd = YouGotItemsNewWindowScrollContainer::TextIconButton(root, "btnForAd");
    skeletonGraphic = root.Find("Content/Panel/skeletonGraphic");
    row = YouGotItemsNewWindowScrollContainer::Widget<YouGotItemsNewWindowScrollContainer>(root, "Panel");
    itemPf = YouGotItemsWindowItem::LoadTemplate();
    // Closed unpaid, the chest stays shut and waits for its time.
    WindowLayout::AddCloser(*this);
}

// Needs a chest, as the record is read without a check. The record is shared with the chest's
// flow, so marks written here are seen there.
void BeagleChestWindow::Init(std::shared_ptr<Chest> chest)
{
    _chest = std::move(chest);
    // Works on a copy, so the entity rewards appended below do not change the chest's own list.
    // Two items and one entity give three cells in the row.
    _itemCounts = _chest->Reward;
    if (btnForMoney) {
        if (std::shared_ptr<Item> price = _chest->OpenPrice.GetItem(); price && btnForMoney->icon) {
            IconPlacer::LoadItemImage(btnForMoney->icon.Get(), *price).Done();
        }
        btnForMoney->SetText(std::to_string(_chest->OpenPrice.Count));
        btnForMoney->SetOnDoubleClick([this] { OpenByPaying(); });
    }
    if (btnForAd) {
        btnForAd->SetText(Game::Localize("cinema_watch"));
        btnForAd->GetGameObject().SetActive(_chest->OpenAdvertId.has_value());
        btnForAd->onClick().Subscribe([this](engine::Unit) { OpenByAdvert(); });
    }
    // Without the advert's way the price button stands alone, in the middle
    // of the row the pair shares.
    if (btnForMoney && !_chest->OpenAdvertId) {
        if (auto* rect = btnForMoney->GetGameObject().GetComponent<engine::RectTransform>()) {
            // Only the horizontal position is reset; the button keeps its height in the row.
            rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        }
    }
    if (EventController::Instance() != nullptr) {
        _adListener.emplace(this, &BeagleChestWindow::OnAdUpdate);
        EventController::AddListener(*_adListener);
    }
    // Called by hand once, so the advert button has the right lock before the first status event
    // arrives.
    OnAdUpdate(GameEvents::UserAdsWatchStatusUpdate());
    for (const EntityCount& entity : _chest->RewardEntity) {
        _itemCounts.push_back(ItemCount::ItemCountDirect::FromEntityCount(entity));
    }
    FillContent(_itemCounts);
    if (header) {
        header->SetText(Game::Localize("beagle_reward_title"));
    }
    if (openNowText) {
        openNowText->SetText(Game::Localize("beagle_open_now"));
    }
    _timer.Add(engine::FrameStreams::Interval(CHEST_TIMER_PERIOD, [this] { OnTimer(); }));
    // The first tick sets the time text at once, and it also opens the chest right away if no time
    // is left.
    OnTimer();
    if (GetGameObject().ActiveInHierarchy()) {
        // The window may be gone by the next frame, so the callback holds a handle and checks it
        // first.
        engine::Handle<BeagleChestWindow> self(this);
        engine::Waits::NextFrame().Done([self] {
            if (self && self->row) {
                self->row->PreventScrollingOnStart();
            }
        });
    }
}

void BeagleChestWindow::FillContent(const std::vector<ItemCount>& itemCounts)
{
    if (row) {
        row->scrollElementsCountToDisable = scrollElementsCoutToDisable;
        row->FillContent(itemCounts, itemPf, false);
    }
}

void BeagleChestWindow::OnAdUpdate(const GameEvents::UserAdsWatchStatusUpdate& /*event*/)
{
    if (!_chest || !_chest->OpenAdvertId || !btnForAd) {
        return;
    }
    const AdvertisingController* adverts = Game::AdvertisingController();
    const bool available = adverts != nullptr && adverts->IsRewardAvailable(*_chest->OpenAdvertId, true);
    // An unavailable advert locks the button but leaves it visible, and a later status event can
    // unlock it.
    btnForAd->SetLock(!available);
}

void BeagleChestWindow::OnTimer()
{
    if (!_chest || WasClose()) {
        return;
    }
    // A negative time counts as 0, and so does a missing time function. With 5 seconds left the
    // text is updated and the window waits; at -2 the text shows zero and the chest opens.
    const std::int64_t left = _chest->OpenTimeLeft ? std::max<std::int64_t>(_chest->OpenTimeLeft(), 0) : 0;
    if (timerText) {
        timerText->SetText(
            Game::Localize("beagle_open_time_left", {TextFormatting::GetNumericTime(left, true, true)}));
    }
    if (left == 0) {
        // Neither mark is set on this path, which tells the flow that the chest opened by its
        // time.
        OpenChest();
    }
}

void BeagleChestWindow::OpenByPaying()
{
    if (!Game::Checks || !Game::Checks->EnoughItems(&_chest->OpenPrice, 1, 0, true)) {
        return;
    }
    // Marked before OpenChest resolves the promise, so whoever waits on it finds the mark already
    // set.
    _chest->IsOpenedByItems = true;
    OpenChest();
}

void BeagleChestWindow::OpenByAdvert()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr || !_chest->OpenAdvertId) {
        return;
    }
    // The advert can outlast the window, for instance when the countdown opens the chest
    // meanwhile. The handle and the WasClose check stop a late result from opening it again. If
    // the advert fails, nothing is marked and the chest stays shut.
    engine::Handle<BeagleChestWindow> self(this);
    adverts->ShowAdPromise(*_chest->OpenAdvertId)
        .Then([self](const AdOptions& options) {
            if (self && !self->WasClose()) {
                self->_chest->IsOpenedByReward = true;
                self->_chest->AdOptions = options;
                self->OpenChest();
            }
        })
        .Catch([](std::exception_ptr) {})
        .Done();
}

void BeagleChestWindow::OpenChest()
{
    // The old promise is taken out and replaced before it is resolved, so code that runs on
    // resolving already finds a fresh one on the record. The pending check keeps a promise that is
    // already settled from being resolved again.
    engine::Promise<void> opened = _chest->ClickPromise;
    _chest->ClickPromise = engine::Promise<void>();
    if (opened.IsPending()) {
        opened.Resolve();
    }
    // Stopping the timer keeps another tick from reaching the chest while the window closes.
    _timer.Dispose();
    Close();
}

void BeagleChestWindow::OnStart()
{
    AbstractWindow::OnStart();
    engine::Handle<BeagleChestWindow> self(this);
    // The row's entrance is handed to the skeleton's player as a callback, so it checks that the
    // window and row still exist and are active before animating.
    auto entrance = [self] {
        if (self && self->row && self->GetGameObject().ActiveInHierarchy()) {
            self->row->FramesInAnimation(
                self->frameAnimTime, self->frameAppearTime, self->scrollElementsCoutToDisable, nullptr);
        }
    };
    YouGotItemsNewWindowScrollContainer::PlayInThenIdle(*this, skeletonGraphic.Get(), inAnim, idleAnim, entrance);
}

void BeagleChestWindow::ScrollLeft()
{
    if (row) {
        row->ScrollLeft();
    }
}

void BeagleChestWindow::ScrollRight()
{
    if (row) {
        row->ScrollRight();
    }
}

void BeagleChestWindow::OnDestroy()
{
    // The listener was built with a bare pointer to this window, so it must be removed before the
    // window goes. It is empty if Init never ran or found no event controller.
    if (_adListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(*_adListener);
    }
    _timer.Dispose();
    AbstractWindow::OnDestroy();
}
