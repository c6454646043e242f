/*
 * Runs the teletype window: it builds the feed, spreads it over pager pages and renews it on a
 * timer, for a price or after an advert. OnAwake binds the widgets and Init then fills them and
 * starts the tick, so Init relies on the binding being done. Refresh merges ads, offer and native
 * advert into one list and passes it to the pages, whose callbacks lead back here. The three kinds
 * of renewal share one reloading flag, so only one runs at a time. The last page is static and
 * outlives the window, which is why asynchronous callbacks can reset it.
 */
#include "UI/Screens/Teletype/TeletypeWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "Static/StaticData.h"
#include "Static/Teletype/Teletype.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Teletype/TeletypePage.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Market/UserTeletype.h"
#include "User/Offers/UserOfferTeletype.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float TELETYPE_TICK = 1.0f;
constexpr const char* TELETYPE_SKIN_TIME_BUFF = "tm";

// Looked up anew at each use, and null without a user or a teletype, so callers have to test the
// result.
UserTeletype* CurrentTeletype() { return Game::User != nullptr ? Game::User->Teletype.get() : nullptr; }

void SetTeletypeText(const engine::Handle<engine::Text>& field, const std::string& value)
{
    if (engine::Text* text = field.Get()) {
        text->SetText(value);
    }
}

void ShowTeletypeNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

TeletypeWindow* TeletypeWindow::Of(WindowsController& windows, bool afterReload)
{
    return windows.ScreenChange<TeletypeWindow>(true, [afterReload](TeletypeWindow& window) { window.Init(afterReload); });
}

void TeletypeWindow::OnAwake()
{
    // The layout comes first because WireButtons subscribes through the handles that BindLayout
    // fills.
    BindLayout();
    WireButtons();
    TrainLayout::WireClose(*this, _clicks);
}

void TeletypeWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    btn_left = TrainLayout::PlainButton(root, "btn_left");
    btn_right = TrainLayout::PlainButton(root, "btn_right");
    btn_refresh = TrainLayout::TextIconButton(root, "btn_refresh");
    btn_refresh_price = TrainLayout::Text(root, "btn_refresh_price");
    btn_refresh_price_container = TrainLayout::Node(root, "btn_refresh_price_container");
    btn_adv = TrainLayout::TextIconButton(root, "btn_adv");
    title = TrainLayout::Text(root, "title");
    time = TrainLayout::Text(root, "time");
    pager = WindowLayout::CarouselAt(root, "pager");
    skinContainer = TrainLayout::Node(root, "skinContainer");
    skinTimer = TrainLayout::Text(root, "skinTimer");
    bonusForTime = TrainLayout::Text(root, "bonusForTime");
    if (engine::Text* text = time.Get()) {
        // The text's own colour is kept before DrawBySkin can change it; OnTimer puts it back when
        // the skin runs out.
        regularFontMaterial = text->GetColor();
    }
    // A hidden page of the template tells the page size.
    if (std::optional<engine::Template> page = WindowTemplates::Load(TeletypePage::PATH)) {
        engine::GameObject& kept = page->Instantiate(&root);
        // This copy hangs under the window's root and not in the pager, so it serves PageSize()
        // without counting as a feed page.
        pageTemplate = &kept.AddComponent<TeletypePage>();
        kept.SetActive(false);
    }
}

void TeletypeWindow::WireButtons()
{
    for (auto [button, step] : {std::pair{btn_left, -1}, std::pair{btn_right, 1}}) {
        if (BasicButton* pressed = button.Get()) {
            _clicks.Add(pressed->onClick().Subscribe([this, step](const engine::Unit&) { TurnPage(step); }));
        }
    }
    if (ButtonTextIcon* refresh = btn_refresh.Get()) {
        // The paid refresh takes a second tap to confirm, while the advert button below acts on a
        // single one.
        refresh->SetOnDoubleClick([this] { PaidRefresh(); }, Utils::Localize("second_tap_to_continue"));
    }
    if (ButtonTextIcon* advert = btn_adv.Get()) {
        _clicks.Add(advert->onClick().Subscribe([this](const engine::Unit&) { AdvertRefresh(); }));
    }
}

void TeletypeWindow::Init(bool afterReload)
{
    SetTeletypeText(title, Utils::Localize("teletype_title"));
    for (ButtonTextIcon* button : {btn_refresh.Get(), btn_adv.Get()}) {
        if (button != nullptr) {
            button->SetText(Utils::Localize("teletype_refresh"));
        }
    }
    ShowRefreshPrice();
    _isReloading = false;
    // After a reload the remembered page no longer fits the feed, so the window opens at the first
    // one.
    if (afterReload) {
        _lastPage = 0;
    }
    Refresh();
    engine::Handle<TeletypeWindow> self(this);
    // Refresh ends with the pager at page 0, so the remembered page is restored one frame later.
    // The handle covers a window destroyed before that frame comes.
    Utils::NextFrame().Done([self] {
        if (TeletypeWindow* window = self.Get(); window != nullptr && window->pager) {
            window->pager->GoToPage(_lastPage, true);
        }
    });
    DrawBySkin();
    // The old interval is dropped first, so a repeated Init leaves one tick running. The direct
    // OnTimer call below fills the clock at once instead of after the first interval.
    _timer.Dispose();
    _timer = engine::FrameStreams::Interval(TELETYPE_TICK, [this] { OnTimer(); });
    OnTimer();
}

void TeletypeWindow::ShowRefreshPrice()
{
    const ::Teletype* settings = Game::Static != nullptr ? Game::Static->Teletype.get() : nullptr;
    if (settings == nullptr) {
        return;
    }
    SetTeletypeText(btn_refresh_price, std::to_string(settings->RefreshPrice.Count));
    const std::shared_ptr<Item> item = settings->RefreshPrice.GetItem();
    if (ButtonTextIcon* refresh = btn_refresh.Get(); refresh != nullptr && item != nullptr && refresh->Icon() != nullptr) {
        IconPlacer::LoadItemImage(refresh->Icon(), *item).Done();
    }
    // The new price text can change the width of the row, so its layout is rebuilt on the next
    // frame.
    if (btn_refresh_price_container != nullptr) {
        Utils::ForceRebuildLayoutOnNextFrame(engine::RectTransform::Ensure(*btn_refresh_price_container));
    }
}

void TeletypeWindow::TurnPage(int step)
{
    engine::PageScroller* pages = pager.Get();
    if (pages == nullptr) {
        return;
    }
    step < 0 ? pages->PreviousPage() : pages->NextPage();
    // Read after the move was ordered, so it is the page being scrolled to that is remembered, not
    // the one being left.
    _lastPage = pages->TargetPage();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("tab_list");
    }
}

// The floor of 1 keeps the page count divisions in Refresh and RedrawWithData away from zero when
// the template is absent or has no cells.
int TeletypeWindow::PageSize() const { return pageTemplate ? std::max(1, pageTemplate->PageSize()) : 1; }

void TeletypeWindow::Refresh()
{
    // A new list is made for each refresh, so pages and offer callbacks still holding the former
    // one do not see it change under them.
    auto list = std::make_shared<std::vector<Entry>>();
    if (const UserTeletype* teletype = CurrentTeletype()) {
        list->assign(teletype->Ads.begin(), teletype->Ads.end());
    }
    const int size = PageSize();
    // Division rounded up: 9 ads on pages of 4 give (9 + 3) / 4 = 3 pages, and an empty feed gives
    // none.
    int pages = (static_cast<int>(list->size()) + size - 1) / size;
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (std::shared_ptr<UserOfferTeletype> offer = offers != nullptr ? offers->GetByType<UserOfferTeletype>() : nullptr) {
        // The server means a place within the feed; one past its end is kept to the end.
        const int at = std::clamp(offer->position, 0, static_cast<int>(list->size()));
        // In a feed of 5 ads, position 7 becomes 5 and the offer is appended, while position 2
        // puts it third. The insert comes after the position is read, as the move empties the
        // pointer.
        list->insert(list->begin() + at, std::move(offer));
        ++pages;
    }
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts != nullptr && adverts->IsNativeBannerAvailable(AD_NATIVE_BANNER_TELETYPE)) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->OnNativeAdShow(AD_NATIVE_BANNER_TELETYPE);
        }
        // Put in front after the offer has found its place, so an offer inserted at index 2 ends
        // up at index 3.
        list->insert(list->begin(), NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
    ResetPagesCount(pages);
    InitPages(list);
}

void TeletypeWindow::RedrawWithData(const EntryList& list)
{
    // Reached from a page once an offer has left the list. The page count is taken from what
    // remains, so 8 entries on pages of 4 need 2 pages, and a null list removes them all.
    const int size = PageSize();
    ResetPagesCount(list != nullptr ? (static_cast<int>(list->size()) + size - 1) / size : 0);
    InitPages(list);
}

void TeletypeWindow::ResetPagesCount(int count)
{
    engine::PageScroller* pages = pager.Get();
    const std::optional<engine::Template> page = WindowTemplates::Load(TeletypePage::PATH);
    if (pages == nullptr || !page) {
        return;
    }
    // Pages already in the pager are reused and only the difference is made or removed, at the
    // end. Going from 5 pages to 3 drops the last two; InitPages then refills those that stay.
    while (pages->PageCount() < count) {
        engine::GameObject& made = pages->AddPage(*page);
        made.AddComponent<TeletypePage>();
    }
    while (pages->PageCount() > count) {
        pages->RemoveLastPage();
    }
}

void TeletypeWindow::InitPages(const EntryList& list)
{
    engine::PageScroller* pages = pager.Get();
    if (pages == nullptr) {
        return;
    }
    for (int i = 0; i < pages->PageCount(); ++i) {
        engine::GameObject* pageObject = pages->Page(i);
        auto* page = pageObject != nullptr ? pageObject->GetComponent<TeletypePage>() : nullptr;
        if (page == nullptr) {
            continue;
        }
        pageObject->SetActive(true);
        // All pages get the same list pointer and differ only in their start: with 4 cells, page 2
        // begins at entry 8. An entry erased through one page is therefore gone for the others
        // too, and RedrawWithData hands out the new starts.
        page->SetData(std::make_shared<TeletypePageInitData>(TeletypePageInitData{list, i * PageSize(),
            [this](const UserTeletypeAd& ad) { OnAdClick(ad); }, [this](const EntryList& left) { RedrawWithData(left); }}));
    }
    // Jumps to the first page on every fill; Init has to restore the remembered page afterwards
    // for this reason.
    pages->GoToPage(0, true);
}

void TeletypeWindow::OnAdClick(const UserTeletypeAd& ad)
{
    // A tap is ignored while a refresh is under way, since its answer may replace the very ads
    // being shown.
    if (_isReloading) {
        return;
    }
    // While this is set, OnTimer returns before the timed refresh, the countdown and the advert
    // button.
    _blockReloading = true;
    GameLogger::debug("[TeletypeWindow] ad of " + (ad.User != nullptr ? ad.User->FirstName() : std::string()));
    // The players are listed in the order of the teletype's own ads, so the offer and the native
    // advert have no place among them.
    std::vector<std::shared_ptr<UserData>> players;
    if (const UserTeletype* teletype = CurrentTeletype()) {
        for (const UserTeletypeAd& listed : teletype->Ads) {
            players.push_back(listed.User);
        }
    }
    // The window's own controller is preferred, with the game's as the fallback.
    WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
    if (windows != nullptr) {
        WindowsControllerExtension::OpenMarketScreen(*windows, std::move(players), ad.User, true);
    }
}

void TeletypeWindow::PaidRefresh()
{
    UserTeletype* teletype = CurrentTeletype();
    if (_isReloading || teletype == nullptr) {
        return;
    }
    // The flag and the close lock are set before the request goes out, so neither a second tap nor
    // a timer tick can start another refresh. AwaitRefresh releases both on either answer.
    _isReloading = true;
    CanClose.SetValue(false);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    AwaitRefresh(teletype->Refresh(nullptr));
}

// Whatever the answer, the window ends its reloading: a refused refresh leaves the feed as it was.
void TeletypeWindow::AwaitRefresh(const engine::Promise<void>& refresh)
{
    engine::Handle<TeletypeWindow> self(this);
    refresh.Done(
        [self] {
            // Done outside the window check: the page is static, so it must go back to 0 even if
            // the window is gone when the answer arrives. Otherwise the next opening would return
            // to a page of the old feed.
            _lastPage = 0;
            if (TeletypeWindow* window = self.Get()) {
                window->Refresh();
                window->EndReloading();
            }
        },
        [self](const std::exception_ptr&) {
            if (TeletypeWindow* window = self.Get()) {
                window->EndReloading();
            }
        });
}

void TeletypeWindow::AdvertRefresh()
{
    if (_isReloading) {
        return;
    }
    // The lock is held through the advert and the refresh that follows it. Each way out, be it a
    // failed advert, a refused refresh or success, has to clear both the flag and the close lock.
    _isReloading = true;
    CanClose.SetValue(false);
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr) {
        // Leaves through OnAdClosed and not by a bare return, because the lock has been taken by
        // now.
        OnAdClosed();
        return;
    }
    engine::Handle<TeletypeWindow> self(this);
    adverts->ShowAdPromise(AD_REWARD_TELETYPE)
        .Done(
            [self](const AdOptions& options) {
                if (TeletypeWindow* window = self.Get()) {
                    window->OnAdComplete(options);
                }
            },
            [self](const std::exception_ptr&) {
                if (TeletypeWindow* window = self.Get()) {
                    window->OnAdClosed();
                }
            });
}

// A refresh the model refuses leaves the feed as it was, but never the window locked.
void TeletypeWindow::OnAdComplete(const AdOptions& options)
{
    UserTeletype* teletype = CurrentTeletype();
    if (teletype == nullptr) {
        OnAdClosed();
        return;
    }
    engine::Handle<TeletypeWindow> self(this);
    // The advert's options go along with the request, where the paid and timed refreshes pass
    // null.
    teletype->Refresh(&options).Done(
        [self] {
            if (TeletypeWindow* window = self.Get()) {
                // Cleared before OnTimer, which would otherwise return early and leave the old
                // countdown standing until the next tick.
                window->_isReloading = false;
                _lastPage = 0;
                window->OnTimer();
                window->Refresh();
                window->CanClose.SetValue(true);
            }
        },
        [self](const std::exception_ptr&) {
            if (TeletypeWindow* window = self.Get()) {
                window->OnAdClosed();
            }
        });
}

// The common way out when the advert or its refresh comes to nothing. Unlike EndReloading it also
// returns the remembered page to 0 and updates the clock at once.
void TeletypeWindow::OnAdClosed()
{
    _isReloading = false;
    _lastPage = 0;
    OnTimer();
    CanClose.SetValue(true);
}

// Serves the paid and the timed refresh alike. The timed one never took the close lock, and
// setting CanClose to true again changes nothing for it.
void TeletypeWindow::EndReloading()
{
    _isReloading = false;
    CanClose.SetValue(true);
}

void TeletypeWindow::OnTimer()
{
    // The skin part comes before the reloading test, so its countdown goes on during a refresh.
    if (_userSkin != nullptr) {
        // Below one second the skin counts as over. Dropping the pointer makes this branch run
        // once, and the clock gets back the colour kept in BindLayout.
        if (_userSkin->TimeLeft() < 1) {
            ShowTeletypeNode(skinContainer, false);
            _userSkin = nullptr;
            if (engine::Text* text = time.Get()) {
                text->SetColor(regularFontMaterial);
            }
        } else {
            DrawSkinTime(_userSkin->TimeLeft());
        }
    }
    UserTeletype* teletype = CurrentTeletype();
    if (_isReloading || _blockReloading || teletype == nullptr) {
        return;
    }
    // TimedRefresh sets the reloading flag, so the following ticks return above until the answer
    // arrives and no second request is sent.
    if (teletype->RefreshTimeLeft() == 0) {
        TimedRefresh(*teletype);
    }
    SetTeletypeText(time, TextFormatting::GetNumericTime(teletype->RefreshTimeLeft()));
    const AdvertisingController* adverts = Game::AdvertisingController();
    const bool available = adverts != nullptr && adverts->IsRewardAvailable(AD_REWARD_TELETYPE, false);
    // The remembered state starts empty, and an empty optional differs from both true and false,
    // so the first tick sets the buttons in either case. Later ticks act only on a change, which
    // also keeps the advert from being logged as seen every second.
    if (_lastFrameWasRefreshButton != available) {
        _lastFrameWasRefreshButton = available;
        ShowAdvertButton(available);
    }
}

// The timed refresh never locks the window; a refused one lets the next tick try again.
void TeletypeWindow::TimedRefresh(UserTeletype& teletype)
{
    _isReloading = true;
    AwaitRefresh(teletype.Refresh(nullptr));
}

void TeletypeWindow::ShowAdvertButton(bool available)
{
    if (ButtonTextIcon* advert = btn_adv.Get()) {
        advert->GetGameObject().SetActive(available);
    }
    if (ButtonTextIcon* refresh = btn_refresh.Get()) {
        engine::Transform& place = refresh->GetTransform();
        // Only the height changes; x and z keep the values of the layout.
        engine::Vector3 position = place.LocalPosition();
        position.y = available ? REFRESH_Y_WITH_ADVERT : REFRESH_Y_ALONE;
        place.SetLocalPosition(position);
    }
    if (available) {
        ServerLogs::OnAdvertSeen(AD_REWARD_TELETYPE);
    }
}

void TeletypeWindow::DrawBySkin()
{
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->GetSkinByType(std::string(SkinItem::TYPE_TELETYPE)) : nullptr;
    if (skin == nullptr) {
        ShowTeletypeNode(skinContainer, false);
        return;
    }
    // A skin that is owned but not available is treated like none: its container is hidden and no
    // countdown is kept for OnTimer.
    ShowTeletypeNode(skinContainer, skin->IsAvailable());
    if (!skin->IsAvailable()) {
        _userSkin = nullptr;
        return;
    }
    _userSkin = std::move(skin);
    DrawSkinTime(_userSkin->TimeLeft());
    if (engine::Text* text = time.Get()) {
        text->SetColor(skinFontMaterial);
    }
    const std::shared_ptr<SkinItem> item = _userSkin->Item();
    // The cast drops any fraction, so a bonus of 12.7 would read "-12%"; a skin without an item
    // reads "-0%".
    const int percent = item != nullptr ? static_cast<int>(item->GetSkinPercent(TELETYPE_SKIN_TIME_BUFF)) : 0;
    SetTeletypeText(bonusForTime, "-" + std::to_string(percent) + "%");
}

void TeletypeWindow::DrawSkinTime(std::int64_t seconds)
{
    SetTeletypeText(skinTimer,
        Utils::Localize("teletype_skin_desk") + " " + TextFormatting::GetCharNumericTime(seconds, true, 2, true));
}

void TeletypeWindow::Close()
{
    // A close is ignored while a paid or advert refresh holds the lock. Once the window does
    // close, the native banner is loaded, and Refresh can place it when it is available.
    if (!CanClose.Value()) {
        return;
    }
    AbstractWindow::Close();
    const AdvertisingController* adverts = Game::AdvertisingController();
    if (AdmobAdvertising* admob = adverts != nullptr ? adverts->GetAdMob() : nullptr) {
        admob->LoadNativeBanner();
    }
}

void TeletypeWindow::OnDestroy()
{
    // The interval and the click handlers use this window directly, so they are dropped before the
    // base class takes it down.
    _timer.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
