/*
 * Picks the list for the chosen bookmark, turns it into rows for the scroll view and slides the
 * strip in and out. Init must run first, as it wires the bookmarks and listeners, hides the object
 * and fills the friends list. Show and Hide share _isHided and FriendsTween, and Show also checks
 * the outside-press watch, so that one slide ends before another starts. A change in the friends
 * lists rebuilds the open bookmark's rows a frame later, whether the strip is visible or not.
 */
#include "UI/HUD/FriendsPanel/FriendsPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapLoader.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/FriendsPanel/FriendItemView.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

UserFriends* PlayerFriends() { return Game::User != nullptr ? Game::User->Friends.get() : nullptr; }

AdmobAdvertising* NativeNetwork()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr ? adverts->GetAdMob() : nullptr;
}

void PlayPanelSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

// A user without a level counts as level 0 and so sorts after those with a higher one.
int FriendLevel(const UserData& user) { return user.Level != nullptr ? user.Level->Id : 0; }

// Highest level first; players of one level keep their order.
void AddPlayersByLevel(const UserFriends::Users& users, std::vector<std::shared_ptr<void>>& rows)
{
    // Sorting works on a copy because the caller passes the list that UserFriends holds. Levels
    // 12, 30, 12 become 30, 12, 12, with the first 12 still ahead of the second.
    UserFriends::Users sorted = users;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const auto& a, const auto& b) { return FriendLevel(*a) > FriendLevel(*b); });
    for (const auto& user : sorted) {
        rows.push_back(FriendItemView::PlayerRow(user));
    }
}

} // namespace

void FriendsPanel::Init()
{
    for (std::size_t i = 0; i < inactiveBookmarks.size(); ++i) {
        if (ButtonText* bookmark = inactiveBookmarks[i].Get()) {
            const int number = static_cast<int>(i);
            bookmark->onClick().Subscribe([this, number](engine::Unit) { OnBookmarkClick(number); });
        }
    }
    RefreshLocale();
    GetGameObject().SetActive(false);
    _listeners.Clear();
    if (UserFriends* friends = PlayerFriends()) {
        _listeners.Add(friends->Updated.Subscribe([this] { OnUpdated(); }));
    }
    if (Game::MapLoader != nullptr) {
        _listeners.Add(Game::MapLoader->MapChangeEvent.Subscribe([this](const UserMap*) { Hide(); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _listeners.Add(windows->WindowOpenEvent.Subscribe([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
    _listeners.Add(GameLocalization::OnChangeLocaleEvent.Subscribe([this] { RefreshLocale(); }));
    // _currentBookmark starts at -1, so this first call passes the same-bookmark check and fills
    // the list.
    OnBookmarkClick(FRIENDS);
}

void FriendsPanel::RefreshLocale()
{
    // The shorter list bounds the loop, since each step reads both. Bookmark 1 takes the text
    // "friends_bm_1" for its active and inactive button alike.
    const std::size_t count = std::min(activeBookmarks.size(), inactiveBookmarks.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string label = Game::Localize("friends_bm_" + std::to_string(i));
        for (ButtonText* bookmark : {activeBookmarks[i].Get(), inactiveBookmarks[i].Get()}) {
            if (bookmark != nullptr) {
                bookmark->SetText(label);
            }
        }
    }
    if (txtNoFriends) {
        txtNoFriends->SetText(Game::Localize("friends_no_subscribers"));
    }
}

void FriendsPanel::OnBookmarkClick(int curBookmark)
{
    PlayPanelSound(&SoundManager::PlaySoundClickBookmark);
    // A tap on the open bookmark ends here without rebuilding the list. OnUpdated gets past this
    // check by first resetting the number to -1.
    if (curBookmark == _currentBookmark) {
        return;
    }
    _currentBookmark = curBookmark;
    for (std::size_t i = 0; i < activeBookmarks.size(); ++i) {
        // A bookmark is a pair of buttons with one visible: choosing 1 shows active 1 and hides
        // inactive 1, and does the reverse for 0 and 2.
        const bool selected = static_cast<int>(i) == curBookmark;
        if (activeBookmarks[i]) {
            activeBookmarks[i]->GetGameObject().SetActive(selected);
        }
        if (i < inactiveBookmarks.size() && inactiveBookmarks[i]) {
            inactiveBookmarks[i]->GetGameObject().SetActive(!selected);
        }
    }
    const std::vector<std::shared_ptr<void>> rows = GetDataByBookmark(curBookmark);
    if (ScrollViewAdvanced) {
        ScrollViewAdvanced->Init(&rows);
    }
}

std::vector<std::shared_ptr<void>> FriendsPanel::GetDataByBookmark(int bookmark)
{
    // The note is hidden up front and shown again only for an empty subscribers list, so it
    // doesn't linger when another bookmark is chosen.
    if (txtNoFriends) {
        txtNoFriends->GetGameObject().SetActive(false);
    }
    std::vector<std::shared_ptr<void>> rows;
    const UserFriends* friends = PlayerFriends();
    if (friends == nullptr) {
        return rows;
    }
    switch (bookmark) {
    case SUBSCRIBERS:
        AddPlayersByLevel(friends->Subscribers, rows);
        if (rows.empty() && txtNoFriends) {
            txtNoFriends->GetGameObject().SetActive(true);
        }
        break;
    case FRIENDS:
        AddPlayersByLevel(friends->Friends, rows);
        break;
    case NEIGHBOURS:
        AddPlayersByLevel(friends->Neighbours, rows);
        // With 5 slots and 3 neighbours this adds 2 empty rows, and the buying row makes 6 in all.
        // If the neighbours fill or exceed the slots, none is added.
        while (static_cast<int>(rows.size()) < friends->NeighboursSlots) {
            rows.push_back(FriendItemView::MarkerRow(FriendItemView::EMPTY));
        }
        rows.push_back(FriendItemView::MarkerRow(FriendItemView::ADD_SLOT));
        break;
    default:
        break;
    }
    return rows;
}

void FriendsPanel::OnUpdated()
{
    const engine::Handle<FriendsPanel> self(this);
    // The panel may be destroyed during the frame's wait, hence the handle instead of a bare this.
    engine::Waits::NextFrame().Done([self] {
        if (self) {
            const int selected = self->_currentBookmark;
            self->_currentBookmark = -1;
            self->OnBookmarkClick(selected);
        }
    });
}

void FriendsPanel::OnWindowOpen(AbstractWindow* /*window*/) { Hide(); }

void FriendsPanel::Show(OfferInviteFriendsWindow* win)
{
    // Opening needs a hidden strip, no running slide and no press watch left. Hide disposes the
    // watch; without that, this check could refuse the next opening.
    if (!_isHided || !ShowFriendsObservable.IsDisposed() || FriendsTween.IsActive()) {
        return;
    }
    _win = win;
    GetGameObject().SetActive(true);
    PlayPanelSound(&SoundManager::PlaySoundFriendsOpen);
    Slide(SLIDE_DISTANCE, [this] { _isHided = false; });
    if (Game::HUD) {
        Game::HUD->SetButtonsVisibility(false);
    }
    WatchOutsidePress();
    UpdateNativeAd();
}

void FriendsPanel::Hide()
{
    // _isHided turns false only when the 0.3 s opening slide ends, so a call made before that does
    // nothing.
    if (_isHided || FriendsTween.IsActive()) {
        return;
    }
    if (OfferInviteFriendsWindow* win = _win.Get(); win != nullptr && !win->isClosing) {
        win->CloseByPanelClose();
    }
    _win = nullptr;
    ShowFriendsObservable.Dispose();
    PlayPanelSound(&SoundManager::PlaySoundFriendsClose);
    // The object is switched off only at the end of the slide, or the strip would vanish at once
    // instead of moving.
    Slide(-SLIDE_DISTANCE, [this] {
        _isHided = true;
        GetGameObject().SetActive(false);
    });
    if (Game::HUD) {
        Game::HUD->SetButtonsVisibility(true);
    }
    // The advert shown is spent: the next opening shows a fresh one.
    if (AdmobAdvertising* admob = NativeNetwork()) {
        admob->LoadNativeBanner();
    }
}

void FriendsPanel::Slide(float distance, std::function<void()> onEnd)
{
    // The target is relative to the present position: 350 up and 350 down bring the strip back to
    // where it began. A slide begun halfway through another would leave it displaced, which the
    // IsActive checks in Show and Hide prevent.
    engine::Vector3 end = GetGameObject().GetTransform().LocalPosition();
    end.y += distance;
    const engine::Handle<engine::GameObject> panel(&GetGameObject());
    FriendsTween = engine::Tween::To([panel] { return panel ? panel->GetTransform().LocalPosition() : engine::Vector3(); },
        [panel](engine::Vector3 position) {
            if (panel) {
                panel->GetTransform().SetLocalPosition(position);
            }
        },
        end, SLIDE_DURATION)
                       .SetLink(LifeToken())
                       .OnComplete([this, onEnd = std::move(onEnd)] {
                           FriendsTween = {};
                           onEnd();
                       });
}

void FriendsPanel::WatchOutsidePress()
{
    if (!outHideContent) {
        return;
    }
    const engine::Handle<FriendsPanel> self(this);
    // The HUD's canvas is laid out in screen pixels: the map's camera takes no part in the test.
    ShowFriendsObservable = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        outHideContent.Get(), nullptr, [self] {
            // Hide comes 0.1 s after the press, and the handle is tested then because the panel
            // can be destroyed in between.
            engine::Waits::UnscaledSeconds(HIDE_DELAY).Done([self] {
                if (self) {
                    self->Hide();
                }
            });
        });
}

void FriendsPanel::UpdateNativeAd()
{
    const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
    const std::shared_ptr<UserAdPoint> point = ads != nullptr ? ads->GetUserAdPoint(AD_NATIVE_BANNER_FRIENDS) : nullptr;
    const bool shown = point != nullptr && point->IsAvailableNativeBanner();
    // The edge is set on both paths, so a list narrowed for an advert widens again when none is
    // available, from 510 back to 10.
    SetListEdge(shown ? LIST_EDGE_WITH_AD : LIST_EDGE);
    if (_nativeAd) {
        _nativeAd->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    if (AdmobAdvertising* admob = NativeNetwork()) {
        admob->OnNativeAdShow(AD_NATIVE_BANNER_FRIENDS);
    }
    if (engine::GameObject* place = _nativeAd.Get()) {
        NativeAdView::Of(*place).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
}

void FriendsPanel::SetListEdge(float left)
{
    if (ScrollViewAdvanced) {
        engine::RectTransform& list = engine::RectTransform::Ensure(ScrollViewAdvanced->GetGameObject());
        list.SetOffsetMin({left, list.OffsetMin().y});
    }
}

void FriendsPanel::OnDestroy()
{
    // The listeners capture this bare, so they must end with the panel.
    _listeners.Dispose();
    ShowFriendsObservable.Dispose();
}
