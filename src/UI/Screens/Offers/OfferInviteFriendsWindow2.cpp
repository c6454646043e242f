/*
 * Presents an invite-friends offer and lets the player send invitations, look into the reward
 * bubble and follow the count of invited friends. Of opens the window and hands over to Init,
 * which keeps the offer and the way the window was opened, then draws each part in turn. The
 * drawing helpers read _userOffer unchecked and so must run after Init has accepted it. The bubble
 * is built hidden; clicks on the reward box toggle it, while a timer or a click outside hides it.
 * These watches are stopped on closing and again on destruction, since the outside-click callback
 * uses the window itself.
 */
#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/OfferInviteFriendsProgress.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Friends/UserFriends.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// Layout distances: the gap between items and between rows, the padding on each side of the
// bubble, and the offset of the item name hints.
constexpr float ROW_SPACING = 10;
constexpr float BUBBLE_PADDING = 12;
constexpr float HINT_OFFSET_X = 50;
constexpr float HINT_OFFSET_Y = 100;

void SetKeyText(const engine::Handle<engine::Text>& text, const char* key)
{
    OfferViews::SetText(text.Get(), Game::Localize(key));
}

// Each row of the threshold bubble lays its items side by side.
engine::RectTransform& NewRow(engine::GameObject& bubble, const engine::RectTransform& pattern)
{
    // The new row takes the pattern's current size, so the pattern row must still exist while rows
    // are being added.
    engine::GameObject& row = engine::GameObject::Create("rightItemBubbleRow", &bubble);
    engine::RectTransform& rect = engine::RectTransform::Ensure(row);
    rect.SetSizeDelta(pattern.Size());
    OfferViews::Line(row, false, ROW_SPACING);
    return rect;
}


} // namespace

OfferInviteFriendsWindow2* OfferInviteFriendsWindow2::Of(std::shared_ptr<UserOfferInviteFriends> offer, bool queue,
    bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), queue, byUser, byBank, addLogParams) : nullptr;
}

OfferInviteFriendsWindow2* OfferInviteFriendsWindow2::Of(WindowsController& windows,
    std::shared_ptr<UserOfferInviteFriends> offer, bool queue, bool byUser, bool byBank,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback captures the arguments by reference, so it must run before ScreenChange
    // returns; offer is moved out of it into Init.
    return windows.ScreenChange<OfferInviteFriendsWindow2>(false,
        [&](OfferInviteFriendsWindow2& window) { window.Init(std::move(offer), queue, byUser, byBank); }, true,
        addLogParams);
}

void OfferInviteFriendsWindow2::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // The pairs hold pointers to the handles, so assigning through field fills the window's
    // members even though each pair is a copy.
    for (auto [field, name] : {std::pair{&textTitle, "textTitle"}, std::pair{&textStep1, "textStep1"},
             std::pair{&textStep2, "textStep2"}, std::pair{&textStep3, "textStep3"}, std::pair{&textDesc, "textDesc"},
             std::pair{&textInvited, "textInvited"}, std::pair{&textReward, "textReward"},
             std::pair{&textBottom, "textBottom"}, std::pair{&progressCount, "progressCount"}}) {
        *field = TrainLayout::Text(root, name);
    }
    rightItemBubble = TrainLayout::Node(root, "rightItemBubble");
    rightItemBubbleRow = OfferViews::Rect(root, "rightItemBubbleRow");
    // The layout parts are added once here, while BuildBubble later supplies the cells. Without
    // this node the window works with no bubble, as the bubble methods check for it.
    if (rightItemBubble) {
        // Rows stack in the bubble, which grows to hold them all.
        OfferViews::Line(*rightItemBubble, true, ROW_SPACING);
        if (auto* rows = rightItemBubble->GetComponent<engine::VerticalLayoutGroup>()) {
            rows->SetPadding({BUBBLE_PADDING, BUBBLE_PADDING, BUBBLE_PADDING, BUBBLE_PADDING});
        }
        rightItemBubble->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    if (rightItemBubbleRow) {
        OfferViews::Line(rightItemBubbleRow->GetGameObject(), false, ROW_SPACING);
    }
    rewardBox = TrainLayout::PlainButton(root, "rewardBox");
    centerItemCountView = TrainLayout::Cell(root, "centerItemCountView");
    btn = TrainLayout::TextButton(root, "btn");
    if (engine::GameObject* node = TrainLayout::Node(root, "progressBar")) {
        // An existing slider is reused so that a second one is not put on the same node.
        auto* slider = node->GetComponent<engine::Slider>();
        progressBar = slider != nullptr ? slider : &node->AddComponent<engine::Slider>();
        // The bar only shows the count: a press must not move it.
        progressBar->SetInteractable(false);
        // The slider is told which child to use as its fill, found by the name "fill" under the
        // bar's node.
        progressBar->SetFillRect(Utils::GetChildComponentByName<engine::RectTransform>(*node, "fill"));
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "_nativeAd")) {
        _nativeAd = &NativeAdView::Of(*node);
    }
    WindowLayout::AddCloser(*this);
}

void OfferInviteFriendsWindow2::Init(std::shared_ptr<UserOfferInviteFriends> offer, bool queue, bool byUser, bool byBank)
{
    // The opening flags are stored before anything is drawn; InviteLocation reads two of them
    // later, when the button is clicked.
    _userOffer = std::move(offer);
    _queue = queue;
    _byUser = byUser;
    _byBank = byBank;
    // A null offer ends Init here, before the helpers below, which dereference _userOffer without
    // checking.
    if (_userOffer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(textTitle.Get(), _userOffer->Title());
    OfferViews::SetText(textDesc.Get(), _userOffer->Desc());
    SetKeyText(textStep1, "invite_friends_step_1");
    SetKeyText(textStep2, "invite_friends_step_2");
    SetKeyText(textStep3, "invite_friends_step_3");
    SetKeyText(textInvited, "invite_friends_count");
    SetKeyText(textReward, "invite_friends_reward");
    SetKeyText(textBottom, "invite_friends_bottom");
    DrawFriendReward();
    BuildBubble();
    if (btn) {
        btn->SetText(Game::Localize("invite"));
        // Both the user and the location are worked out at the click. The lambda uses this, so
        // _clicks must be disposed before the window is gone, as OnDestroy does.
        _clicks.Add(btn->onClick().Subscribe([this](engine::Unit) {
            if (UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr) {
                friends->Invite(InviteLocation());
            }
        }));
    }
    DrawProgress();
    DrawNativeAd();
}

int OfferInviteFriendsWindow2::InviteLocation() const
{
    // byUser is decided first, so byBank has no effect when the game opened the window: false and
    // true give 5, just as false and false do.
    if (!_byUser) {
        return LOCATION_NOT_BY_USER;
    }
    return _byBank ? LOCATION_BY_USER_FROM_BANK : LOCATION_BY_USER;
}

void OfferInviteFriendsWindow2::DrawFriendReward()
{
    // With no reward per friend the cell is left untouched, and no hint is attached.
    if (!centerItemCountView || !_userOffer->FriendReward || _userOffer->FriendReward->empty()) {
        return;
    }
    // Just the first reward entry is shown; the name hint is put on the icon, not on the whole
    // cell.
    const ItemCount& first = _userOffer->FriendReward->front();
    centerItemCountView->SetItemCount(first).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    if (centerItemCountView->icon) {
        OfferItemHints::ItemName(centerItemCountView->icon->GetGameObject(), first.GetItem(), HINT_OFFSET_X, HINT_OFFSET_Y);
    }
}

void OfferInviteFriendsWindow2::BuildBubble()
{
    if (!rightItemBubble) {
        return;
    }
    // The bubble starts hidden, and stays so until ToggleBubble opens it.
    rightItemBubble->SetActive(false);
    const std::optional<engine::Template> cell = OfferRewardViews::LoadCell();
    // An absent reward is treated as an empty list, so both cases skip the cells and hide the
    // reward box below.
    const std::vector<ItemCount> reward = _userOffer->Reward.value_or(std::vector<ItemCount>{});
    if (rightItemBubbleRow && cell && !reward.empty()) {
        engine::RectTransform* row = rightItemBubbleRow.Get();
        if (reward.size() == 1) {
            // A lone item gets a row of SINGLE_ROW_WIDTH; with two items the row keeps the size it
            // has in the layout.
            row->SetSizeWithCurrentAnchors(0, SINGLE_ROW_WIDTH);
        }
        // One or two items share the existing row. From three on, a new row starts at each even
        // index: five items give rows of 0 and 1, 2 and 3, and then 4 alone.
        const bool split = reward.size() > 2;
        for (std::size_t i = 0; i < reward.size(); ++i) {
            if (split && i % 2 == 0) {
                row = &NewRow(*rightItemBubble, *rightItemBubbleRow);
            }
            ItemCountView& view = OfferRewardViews::AddCell(*cell, row->GetGameObject(), reward[i]);
            OfferItemHints::ItemName(view.GetGameObject(), reward[i].GetItem(), HINT_OFFSET_X, HINT_OFFSET_Y);
        }
        if (split) {
            // The original row is removed after the loop, because NewRow copies its size for each
            // row. In the split case it holds no cells and would leave an empty line in the
            // bubble.
            engine::Object::Destroy(&rightItemBubbleRow->GetGameObject());
            rightItemBubbleRow = nullptr;
        }
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*rightItemBubble));
    if (rewardBox) {
        // A reward already taken would open an empty bubble.
        rewardBox->GetGameObject().SetActive(!reward.empty());
        // Earlier listeners are cleared before the toggle is subscribed, so that one click does
        // not toggle the bubble twice.
        rewardBox->RemoveAllClickListeners();
        _clicks.Add(rewardBox->onClick().Subscribe([this](engine::Unit) { ToggleBubble(); }));
    }
    auto* bubbleRect = &engine::RectTransform::Ensure(*rightItemBubble);
    // The subscription stays active while the bubble is hidden, hence the ActiveSelf check before
    // hiding. It is kept in _hideBubbleTransform and ends in StopBubbleWatch.
    _hideBubbleTransform = ObservableUtils::DoWhenClickedOutside(bubbleRect, engine::Camera::Main(), [this] {
        if (rightItemBubble && rightItemBubble->ActiveSelf()) {
            HideBubble();
        }
    });
}

void OfferInviteFriendsWindow2::ToggleBubble()
{
    // Checked again at the click, so a reward that has become empty since the bubble was built no
    // longer opens or closes it.
    if (!rightItemBubble || !_userOffer || !_userOffer->Reward || _userOffer->Reward->empty()) {
        return;
    }
    if (rightItemBubble->ActiveSelf()) {
        HideBubble();
    } else {
        ShowBubble();
    }
}

void OfferInviteFriendsWindow2::ShowBubble()
{
    _hideBubblePromise.Dispose();
    // The timer callback holds a handle to the bubble instead of the window, and tests it before
    // use, so it can cope with the bubble being gone.
    const engine::Handle<engine::GameObject> bubble = rightItemBubble;
    _hideBubblePromise = Utils::TimerOnce(HIDE_BUBBLE_DELAY, [bubble] {
        if (bubble && bubble->ActiveSelf()) {
            bubble->SetActive(false);
        }
    });
    rightItemBubble->SetActive(true);
    // Hidden while it was built, the bubble lays its rows out once it shows.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*rightItemBubble));
}

void OfferInviteFriendsWindow2::HideBubble()
{
    // The pending timer has to go with the bubble. If it was opened at 0, hidden at 1 and opened
    // again at 2, a timer left from the first opening would hide it at 3 instead of 5.
    _hideBubblePromise.Dispose();
    if (rightItemBubble) {
        rightItemBubble->SetActive(false);
    }
}

void OfferInviteFriendsWindow2::DrawProgress()
{
    if (!progressBar) {
        return;
    }
    // The count is wrapped in a localized phrase here. With Need 5 and Progress 2, Draw receives 5
    // and the bar then moves towards 2.
    OfferInviteFriendsProgress::Draw(*progressBar, progressCount.Get(),
        [](const std::string& counts) { return Game::Localize("invite_friends_count2", {counts}); },
        static_cast<float>(_userOffer->Need), _clicks);
    SetProgress(static_cast<float>(_userOffer->Progress), OfferInviteFriendsProgress::PROGRESS_TIME);
}

void OfferInviteFriendsWindow2::SetMaxProgress(float value)
{
    if (progressBar) {
        OfferInviteFriendsProgress::SetMax(*progressBar, value);
    }
}

void OfferInviteFriendsWindow2::SetProgress(float value, float time)
{
    if (progressBar) {
        // A new target replaces the movement in progress, so that two tweens do not pull the bar
        // in different directions.
        _progressTween.Kill();
        _progressTween = OfferInviteFriendsProgress::Move(*progressBar, value, time, LifeToken());
    }
}

void OfferInviteFriendsWindow2::DrawNativeAd()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    // The advert needs a controller, a view in the layout and an available banner. If any of these
    // is missing, the view is hidden when there is one.
    const bool shown = adverts != nullptr && _nativeAd && adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_CIRCLE_OF_FRIENDS);
    if (shown) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_CIRCLE_OF_FRIENDS);
        }
        _nativeAd->GetGameObject().SetActive(true);
        _nativeAd->Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    } else if (_nativeAd) {
        _nativeAd->GetGameObject().SetActive(false);
    }
    // The content makes room for the advert by moving to x 160, and goes to x 0 without it. The y
    // position is kept in both cases.
    if (engine::RectTransform* content = Content()) {
        content->SetAnchoredPosition({shown ? NATIVE_AD_SHIFT : 0.0f, content->AnchoredPosition().y});
    }
}

// Shared by Close and OnDestroy, so the bubble's callbacks end whether the window is closed first
// or destroyed directly.
void OfferInviteFriendsWindow2::StopBubbleWatch()
{
    _timer.Dispose();
    _hideBubbleTransform.Dispose();
    _hideBubblePromise.Dispose();
}

void OfferInviteFriendsWindow2::Close()
{
    // The watches stop before the base close, so neither the timer nor an outside click acts on a
    // window that is closing.
    StopBubbleWatch();
    AbstractWindow::Close();
    AdvertisingController* adverts = Game::AdvertisingController();
    // A native banner is requested after each close, whether or not this window showed one.
    // Without a controller or AdMob the step is skipped.
    if (AdmobAdvertising* admob = adverts != nullptr ? adverts->GetAdMob() : nullptr) {
        admob->LoadNativeBanner();
    }
}

UserOffer* OfferInviteFriendsWindow2::Offer() const { return _userOffer.get(); }

void OfferInviteFriendsWindow2::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void OfferInviteFriendsWindow2::OnDestroy()
{
    StopBubbleWatch();
    // Stops what still refers to the window, the bar's tween and the click handlers, before the
    // base class finishes the teardown.
    _progressTween.Kill();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
