/*
 * Presents a reward, optionally offers an advert that raises it, claims it once and sends the
 * items flying when the window closes. The static openers funnel into OpenOrTake, which filters
 * the list and either claims at once or opens the window through Init. From there the reward is
 * claimed by one of two routes: the advert's callback after watching, or the plain reward function
 * on Close. The flags _adInProcess and _querySend arbitrate between them, the first holding the
 * window open during an advert and the second marking the claim as sent. RealClose then settles
 * the promise the opener returned.
 */
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/CancelAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserPartnersPoint.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Local positions for the case where one row fills the window; ShowSingleRow applies both.
constexpr engine::Vector3 SINGLE_ROW_POSITION{0, -24, 0};
constexpr engine::Vector3 SINGLE_ROW_SHINE_POSITION{0, 10, 0};

void PlayRewardSound(const std::string& sound)
{
    if (Game::Sound) {
        Game::Sound->PlaySound(sound);
    }
}

bool AnyAbove0(const std::vector<ItemCount>& list)
{
    // An empty list gives false, as does one holding just zero or negative counts.
    return std::any_of(list.begin(), list.end(), [](const ItemCount& entry) { return entry.Count > 0; });
}

// The advert entries with a bonus percent take that share of the base count of their item.
void ApplyBonusPercents(CustomAdReward& reward, const std::vector<ItemCount>& itemCounts)
{
    if (!reward.Reward) {
        return;
    }
    for (ItemCount& entry : *reward.Reward) {
        entry.UpdateCountBySelfPercent(itemCounts);
    }
}

void SendCancelReport(const UserPartnersPoint& partner)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // Sent without waiting: the caller goes on closing, and a failed report is swallowed so that
    // it can't disturb the claim of the reward.
    Game::Network->QueryManager->MultiRequest(std::make_shared<CancelAdOperation>(partner.ServerPoint))
        .Catch([](const std::exception_ptr&) {});
}

// A reward that needs no window is taken even where no window stack exists.
engine::Promise<bool> OpenOrTake(WindowsController* windows, std::vector<ItemCount> itemCounts, int type,
    YouGotItemsNewWindow::RewardFunction getRewardFunction,
    YouGotItemsNewWindow::AfterShowAdFunction afterShowAdFunction, std::optional<CustomAdReward> customAdReward,
    bool minimizeTop, bool dropOnClose, bool showOnlyWithAd, std::shared_ptr<UserOffer> offer)
{
    // Entries with a count of 0 or less are dropped first. If none remain, the result is false and
    // the reward function is not called, so false covers an empty list, a direct claim and a
    // window that could not open.
    std::erase_if(itemCounts, [](const ItemCount& entry) { return entry.Count < 1; });
    if (itemCounts.empty()) {
        return engine::Promise<bool>::Resolved(false);
    }
    // The custom reward is a copy: the partner's own reward entries are never rewritten.
    if (customAdReward) {
        // Percentages are turned into counts before HaveAdReward is asked, so the answer rests on
        // the final amounts. A reward with nothing to offer is removed here, and the code below
        // then treats it like a missing advert.
        ApplyBonusPercents(*customAdReward, itemCounts);
        if (!customAdReward->HaveAdReward()) {
            customAdReward.reset();
        }
    }
    // The caller wanted a window just for the sake of the advert, and there is none, so the reward
    // is claimed directly. A missing reward function counts as an already finished claim.
    if (!customAdReward && showOnlyWithAd) {
        engine::Promise<bool> result;
        engine::Promise<void> claim = getRewardFunction ? getRewardFunction() : engine::Promise<void>::Resolved();
        // The lambda owns its copy of the counts, because the claim can finish after this function
        // has returned.
        claim.Done([result, type, itemCounts, dropOnClose]() mutable {
            if (dropOnClose) {
                YouGotItemsNewWindow::DropItems(type, itemCounts);
            }
            result.Resolve(false);
        });
        return result;
    }
    if (windows == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[YouGotItemsNewWindow] No window controller to show the reward");
        return engine::Promise<bool>::Resolved(false);
    }
    // Filled by the callback during ScreenChange. The callback captures locals by reference and
    // moves the functions and the offer out of them, so it has to run before ScreenChange returns,
    // and no more than once.
    std::optional<engine::Promise<void>> closed;
    YouGotItemsNewWindow* window = windows->ScreenChange<YouGotItemsNewWindow>(false,
        [&](YouGotItemsNewWindow& opened) {
            closed = opened.Init(itemCounts, type, std::move(getRewardFunction), std::move(afterShowAdFunction),
                customAdReward, dropOnClose, std::move(offer));
        },
        minimizeTop);
    // An empty `closed` means that Init did not run, so there would be no promise to wait for even
    // with a window at hand.
    if (window == nullptr || !closed) {
        engine::Log::Write(engine::LogLevel::Warning, "[YouGotItemsNewWindow] The reward window was refused");
        return engine::Promise<bool>::Resolved(false);
    }
    // Init's promise settles when the window closes, and that is when the caller receives true.
    return closed->Then([] { return true; });
}

} // namespace

// --- Opening

engine::Promise<bool> YouGotItemsNewWindow::Of(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction,
    std::optional<CustomAdReward> customAdReward, bool minimizeTop, bool dropOnClose, bool showOnlyWithAd,
    std::shared_ptr<UserOffer> offer)
{
    // Takes the game's current window controller, which may be null; OpenOrTake deals with that
    // after the branch that needs no window.
    return OpenOrTake(Game::Windows(), std::move(itemCounts), type, std::move(getRewardFunction),
        std::move(afterShowAdFunction), std::move(customAdReward), minimizeTop, dropOnClose, showOnlyWithAd,
        std::move(offer));
}

engine::Promise<bool> YouGotItemsNewWindow::Of(WindowsController& windows, std::vector<ItemCount> itemCounts,
    int type, RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction,
    std::optional<CustomAdReward> customAdReward, bool minimizeTop, bool dropOnClose, bool showOnlyWithAd,
    std::shared_ptr<UserOffer> offer)
{
    return OpenOrTake(&windows, std::move(itemCounts), type, std::move(getRewardFunction), std::move(afterShowAdFunction),
        std::move(customAdReward), minimizeTop, dropOnClose, showOnlyWithAd, std::move(offer));
}

engine::Promise<bool> YouGotItemsNewWindow::Of(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction, int advertId, bool minimizeTop,
    bool dropOnClose, bool showOnlyWithAd, std::shared_ptr<UserOffer> offer)
{
    // The advert id is turned into a reward description here, so both ways of naming an advert
    // share one path.
    return Of(std::move(itemCounts), type, std::move(getRewardFunction), std::move(afterShowAdFunction),
        CustomAdReward::Of(advertId), minimizeTop, dropOnClose, showOnlyWithAd, std::move(offer));
}

engine::Promise<bool> YouGotItemsNewWindow::OfReward(std::vector<ItemCount> itemCounts,
    RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction, int advertId, bool minimizeTop,
    bool dropOnClose, bool showOnlyWithAd, std::shared_ptr<UserOffer> offer)
{
    return Of(std::move(itemCounts), TYPE_GOT, std::move(getRewardFunction), std::move(afterShowAdFunction),
        advertId, minimizeTop, dropOnClose, showOnlyWithAd, std::move(offer));
}

engine::Promise<bool> YouGotItemsNewWindow::OfCustomAdReward(std::vector<ItemCount> itemCounts,
    RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction, CustomAdReward customAdReward,
    bool minimizeTop, bool dropOnClose, bool showOnlyWithAd, std::shared_ptr<UserOffer> offer)
{
    return Of(std::move(itemCounts), TYPE_GOT, std::move(getRewardFunction), std::move(afterShowAdFunction),
        std::optional<CustomAdReward>(std::move(customAdReward)), minimizeTop, dropOnClose, showOnlyWithAd,
        std::move(offer));
}

// --- Set-up

void YouGotItemsNewWindow::OnAwake()
{
    // Widgets are found by name and may be absent; the later code tests each handle before use.
    // Clicks are subscribed here once, and Init changes just labels and visibility.
    engine::GameObject& root = GetGameObject();
    txtHeader = Utils::GetChildComponentByName<engine::Text>(root, "txtHeader");
    txtBottom = Utils::GetChildComponentByName<engine::Text>(root, "txtBottom");
    adBtn = YouGotItemsNewWindowScrollContainer::TextIconButton(root, "adBtn");
    getRwdBtn = YouGotItemsNewWindowScrollContainer::Widget<ButtonText>(root, "getRwdBtn");
    if (adBtn) {
        adBtn->onClick().Subscribe([this](engine::Unit) { ShowAdBtnClick(); });
    }
    if (getRwdBtn) {
        // The label is bound by hand before Init sets the caption through the button.
        getRwdBtn->text = Utils::GetChildComponentByName<engine::Text>(getRwdBtn->GetGameObject(), "text");
        getRwdBtn->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    shine = root.Find("Content/Panel/shine");
    normalScrollContainer =
        YouGotItemsNewWindowScrollContainer::Widget<YouGotItemsNewWindowScrollContainer>(root, "normalScrollContainer");
    adScrollContainer =
        YouGotItemsNewWindowScrollContainer::Widget<YouGotItemsNewWindowScrollContainer>(root, "adScrollContainer");
    itemPf = YouGotItemsWindowItem::LoadTemplate();
    // Both rows build their tiles from the same template.
    adItemPf = itemPf;
}

engine::Promise<void> YouGotItemsNewWindow::Init(const std::vector<ItemCount>& itemCounts, int type,
    RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction,
    const std::optional<CustomAdReward>& customAdReward, bool dropOnClose, std::shared_ptr<UserOffer> offer)
{
    _offer = std::move(offer);
    // The window works on its own copy, since AnimAdRewards later merges the advert's items into
    // this list.
    _itemCounts = ItemCountExtension::Clone(itemCounts);
    // Without an advert reward the fields keep their defaults: no partner, no advert list and an
    // id of -1. HaveAd is then false.
    if (customAdReward) {
        _userPartnersPoint = customAdReward->UserPartnersPoint;
        _advertItemCounts = customAdReward->Reward ? std::optional(ItemCountExtension::Clone(*customAdReward->Reward))
                                                   : std::nullopt;
        _advertId = customAdReward->AdvertId;
    }
    _getRewardFunction = std::move(getRewardFunction);
    _afterShowAdFunction = std::move(afterShowAdFunction);
    _dropOnClose = dropOnClose;
    _type = type;
    if (txtHeader) {
        txtHeader->SetText(Game::Localize(type == TYPE_PAY ? "wasPayment2" : "get_reward_title"));
    }
    if (txtBottom) {
        txtBottom->SetText(customAdReward ? customAdReward->GetItemsText() : std::string());
    }
    if (adBtn) {
        adBtn->SetText(Game::Localize("cinema_watch"));
        // Both buttons start hidden; UpdateButtons below decides which of them appear.
        adBtn->GetGameObject().SetActive(false);
    }
    if (getRwdBtn) {
        getRwdBtn->SetText(Game::Localize("take_it"));
        getRwdBtn->GetGameObject().SetActive(false);
    }
    if (GetGameObject().ActiveInHierarchy()) {
        engine::Handle<YouGotItemsNewWindow> self(this);
        // Waits a frame before touching the rows. The window may be gone by then, so the handle is
        // tested and yields two empty rows in that case.
        engine::Waits::NextFrame().Done([self] {
            for (const auto& row : {self ? self->normalScrollContainer : nullptr, self ? self->adScrollContainer : nullptr}) {
                if (row) {
                    row->PreventScrollingOnStart();
                }
            }
        });
    }
    // SplitRows and UpdateButtons ask HaveAd, which reads the advert list and callback, so those
    // fields must be stored before this point.
    SplitRows();
    UpdateButtons();
    // The view is reported only if the advert is really on offer, not merely because a reward
    // description was passed.
    if (HaveAd()) {
        ServerLogs::OnAdvertSeen(_advertId);
    }
    if (EventController::Instance() != nullptr) {
        // The delegate points at this window, so OnDestroy has to take it out of the controller
        // again.
        _adListener.emplace(this, &YouGotItemsNewWindow::OnAdClose);
        EventController::AddListener(*_adListener);
    }
    // A fresh pending promise for this opening; RealClose resolves it.
    windowClose = engine::Promise<void>();
    return windowClose;
}

// The items the advert raises stand in the badged row with their base counts; the rest in the plain row.
void YouGotItemsNewWindow::SplitRows()
{
    // With no advert the whole list goes into the plain row, and _needShowNormalContainer keeps
    // its default of true, which OnStart relies on.
    if (!HaveAd()) {
        if (normalScrollContainer) {
            normalScrollContainer->FillContent(_itemCounts, itemPf, false);
            ShowSingleRow(*normalScrollContainer);
        }
        if (txtBottom) {
            txtBottom->GetGameObject().SetActive(false);
        }
        if (adScrollContainer) {
            adScrollContainer->GetGameObject().SetActive(false);
        }
        return;
    }
    std::vector<ItemCount> plain = ItemCountExtension::Clone(_itemCounts);
    std::vector<ItemCount> raised = ItemCountExtension::Clone(*_advertItemCounts);
    // The advert list supplies the items, not the amounts. Zero marks an item not yet matched with
    // a base entry.
    for (ItemCount& entry : raised) {
        entry.Count = 0;
    }
    // Walks from the back so that erasing an entry doesn't shift those still to be visited. With
    // base A 10, B 5 and advert A 4, C 2, B stays plain, A moves to the raised list with 10, and C
    // keeps 0.
    for (std::size_t i = plain.size(); i-- > 0;) {
        auto same = std::find_if(
            raised.begin(), raised.end(), [&](const ItemCount& entry) { return entry.IsSameItem(plain[i]); });
        if (same != raised.end()) {
            same->Count = plain[i].Count;
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Items that the advert gives but the base reward lacks, such as C above, get no tile.
    std::erase_if(raised, [](const ItemCount& entry) { return entry.Count == 0; });
    _needShowNormalContainer = !plain.empty();
    if (adScrollContainer) {
        adScrollContainer->FillContent(raised, adItemPf, true);
    }
    // When the advert raises every base item the plain list is empty, so the badged row takes the
    // single-row place and the plain row is hidden below.
    if (!_needShowNormalContainer && adScrollContainer) {
        ShowSingleRow(*adScrollContainer);
    }
    if (_needShowNormalContainer && normalScrollContainer) {
        normalScrollContainer->FillContent(plain, itemPf, false);
    }
    if (!_needShowNormalContainer && normalScrollContainer) {
        normalScrollContainer->GetGameObject().SetActive(false);
    }
}

void YouGotItemsNewWindow::ShowSingleRow(YouGotItemsNewWindowScrollContainer& row)
{
    row.GetGameObject().GetTransform().SetLocalPosition(SINGLE_ROW_POSITION);
    // The shine moves along with the row so that it stays behind it.
    if (shine) {
        shine->GetTransform().SetLocalPosition(SINGLE_ROW_SHINE_POSITION);
    }
}

// The take button stands beside the advert button, and alone in the middle.
void YouGotItemsNewWindow::UpdateButtons()
{
    const bool haveAd = HaveAd();
    if (getRwdBtn) {
        getRwdBtn->GetGameObject().SetActive(true);
        engine::RectTransform& take = engine::RectTransform::Ensure(getRwdBtn->GetGameObject());
        // The template's x is remembered before the first move. This method runs again once the
        // advert button is tapped, and by then the button's own position may already be the
        // centred 0. The y is kept as it is.
        if (!_takeButtonX) {
            _takeButtonX = take.AnchoredPosition().x;
        }
        take.SetAnchoredPosition({haveAd ? *_takeButtonX : 0.0f, take.AnchoredPosition().y});
    }
    if (adBtn) {
        adBtn->GetGameObject().SetActive(haveAd);
    }
}

bool YouGotItemsNewWindow::HaveAd() const
{
    // Needs a callback to claim with, an advert list with at least one positive count, and no
    // advert started yet. The last condition turns this false as soon as the advert button is
    // tapped, which hides that button and also stops Close from reporting a refusal.
    return _afterShowAdFunction && _advertItemCounts && AnyAbove0(*_advertItemCounts) && !_adWatched;
}

// --- Start

void YouGotItemsNewWindow::OnStart()
{
    AbstractWindow::OnStart();
    engine::Handle<YouGotItemsNewWindow> self(this);
    // Handed on as a callback, so it checks that the window still exists and is visible before
    // animating the rows that are in use.
    auto entrance = [self] {
        if (!self || !self->GetGameObject().ActiveInHierarchy()) {
            return;
        }
        if (self->_needShowNormalContainer && self->normalScrollContainer) {
            self->normalScrollContainer->FramesInAnimation(self->frameAnimTime, self->frameAppearTime, std::nullopt, nullptr);
        }
        if (self->HaveAd() && self->adScrollContainer) {
            self->adScrollContainer->FramesInAnimation(self->frameAnimTime, self->frameAppearTime, std::nullopt, nullptr);
        }
    };
    YouGotItemsNewWindowScrollContainer::PlayInThenIdle(*this, shine.Get(), inAnim, idleAnim, entrance);
}

// --- The advert

void YouGotItemsNewWindow::ShowAdBtnClick()
{
    // Set before UpdateButtons, which through HaveAd hides the advert button and centres the take
    // button.
    _adWatched = true;
    _adInProcess = true;
    PlayRewardSound("coins_sbor");
    if (_querySend) {
        return;
    }
    UpdateButtons();
    AdvertisingController* adverts = Game::AdvertisingController();
    // A missing advert controller becomes a rejected promise, so it ends in the same Catch as a
    // failed advert.
    engine::Promise<AdOptions> shown =
        adverts != nullptr ? adverts->ShowAdPromise(_advertId) : engine::Promise<AdOptions>::Rejected();
    engine::Handle<YouGotItemsNewWindow> self(this);
    shown
        .Then([self](const AdOptions& options) {
            if (!self || !self->_afterShowAdFunction) {
                return;
            }
            // Claims the reward together with the advert's record. Only when that finishes is the
            // claim marked as sent.
            self->_afterShowAdFunction(options, self->_userPartnersPoint).Done([self] {
                if (!self) {
                    return;
                }
                // From here on Close skips the plain reward function, so the base reward is not
                // claimed a second time.
                self->_querySend = true;
                self->_adInProcess = false;
                // The animation is a decoration on a finished claim, so its rejection is
                // swallowed.
                self->AnimAdRewards().Catch([](std::exception_ptr) {}).Done();
                if (self->txtBottom) {
                    self->txtBottom->GetGameObject().SetActive(false);
                }
            });
        })
        .Catch([self](std::exception_ptr) {
            if (self) {
                // Rolls the flags back after a failed advert: Close is no longer held up and can
                // claim the plain reward.
                self->_querySend = false;
                self->_adWatched = false;
                self->_adInProcess = false;
            }
        })
        .Done();
}

void YouGotItemsNewWindow::OnAdClose(const GameEvents::UserAdsWatchStatusUpdate& event)
{
    using Status = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;
    // Advert events reach this listener whoever started the advert; those outside this window's
    // own run are ignored.
    if (!_adInProcess) {
        return;
    }
    // Success keeps the window held until the claim returns. If Successed is followed by Closed,
    // _adInProcess stays true; a Closed or Failed without earlier success releases it, and the
    // player can take the plain reward.
    if (event.Status == Status::Successed) {
        _adCompletedWaitingForRequest = true;
    } else if ((event.Status == Status::Closed || event.Status == Status::Failed) && !_adCompletedWaitingForRequest) {
        _adInProcess = false;
    }
}

// The advert's items join the base reward; the partner's own list is left as it was.
engine::Promise<void> YouGotItemsNewWindow::AnimAdRewards()
{
    // Rejects before the merge, so without advert tiles the base list stays unchanged.
    if (!adScrollContainer || adScrollContainer->Frames.empty() || !_advertItemCounts) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("No advert tiles")));
    }
    for (const auto& frame : adScrollContainer->Frames) {
        // A frame sits directly under its tile, and the tile's object carries the item component.
        engine::GameObject* tile = frame ? frame->GetGameObject().Parent() : nullptr;
        auto* item = tile != nullptr ? tile->GetComponent<YouGotItemsWindowItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        item->OnShowReward();
        // Tiles are matched by item, not by position, since SplitRows may have left out some
        // advert entries.
        auto advert = std::find_if(_advertItemCounts->begin(), _advertItemCounts->end(),
            [item](const ItemCount& entry) { return entry.IsSameItem(item->Entry()); });
        if (advert != _advertItemCounts->end() && advert->Count != 0) {
            item->AnimPrizeCount(advert->Count);
        }
    }
    // Runs before the window closes, so that the closing flight in RealClose includes the advert's
    // items.
    ItemCountExtension::MergeItemCounts(_itemCounts, *_advertItemCounts);
    return engine::Promise<void>::Resolved();
}

// --- Closing

void YouGotItemsNewWindow::Close()
{
    // While the advert or its claim is running, closing is ignored; otherwise the plain claim
    // could go out next to the advert's.
    if (_adInProcess && !_querySend) {
        return;
    }
    if (!_querySend) {
        // HaveAd is still true here if the advert was offered and not taken, which is what counts
        // as a refusal. Without a partner there is nothing to report against.
        if (HaveAd() && _userPartnersPoint) {
            SendCancelReport(*_userPartnersPoint);
        }
        // Set before the request leaves, so a second Close during the wait doesn't claim again but
        // goes straight to RealClose.
        _querySend = true;
        if (_getRewardFunction) {
            // Both buttons go dead while the claim is under way. The casts bring two button types
            // into one list.
            for (BasicButton* button : {static_cast<BasicButton*>(adBtn.Get()), static_cast<BasicButton*>(getRwdBtn.Get())}) {
                if (button != nullptr) {
                    button->onClick().Clear();
                }
            }
            engine::Handle<YouGotItemsNewWindow> self(this);
            // The window stays open until the claim has finished, and the handle covers its being
            // destroyed in the meantime.
            _getRewardFunction().Done([self] {
                if (self) {
                    self->RealClose();
                }
            });
            return;
        }
    }
    // Reached when the claim was already sent, for instance after an advert, or when there is no
    // reward function to wait for.
    RealClose();
}

void YouGotItemsNewWindow::RealClose()
{
    // The finished claim and a second Close can both arrive here; this check keeps the items from
    // flying twice.
    if (WasClose()) {
        return;
    }
    AbstractWindow::Close();
    if (windowClose.IsPending()) {
        windowClose.Resolve();
    }
    if (_dropOnClose) {
        // Uses the current list, which includes the advert's items if they were merged.
        DropItems(_type, _itemCounts);
    }
}

// Entity rewards fly only as entities here.
void YouGotItemsNewWindow::DropItems(int type, const std::vector<ItemCount>& list)
{
    std::vector<ItemCount> items;
    std::vector<std::shared_ptr<Entity>> entities;
    // Splits the list in two: an entry that resolves to an entity goes to the entity list and is
    // left out of the items, so it isn't shown twice.
    for (const ItemCount& entry : list) {
        if (entry.Count < 0) {
            continue;
        }
        if (std::shared_ptr<Entity> entity = YouGotItemsNewWindowScrollContainer::TryGetEntity(entry)) {
            entities.push_back(entity);
        } else {
            items.push_back(entry);
        }
    }
    YouGotItemsWindow::DropItems(type, items, entities);
}

void YouGotItemsNewWindow::OnShowPlaySound() { PlayRewardSound("purchase"); }

void YouGotItemsNewWindow::OnDestroy()
{
    // Init registers the listener only if the controller existed, and the controller may be gone
    // by now, so both are checked.
    if (_adListener && EventController::Instance() != nullptr) {
        EventController::RemoveListener(*_adListener);
    }
    AbstractWindow::OnDestroy();
}
