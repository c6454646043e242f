/*
 * Opens a window for one invite-friends offer, fills it from that offer and borrows the HUD's
 * friends panel while it is up. Of runs Init through the window controller; OnAwake has to have
 * filled the handles by then, because Init draws into them. Init stores the offer first, and
 * DrawProgress relies on that, reading it without a null check of its own. Both ways of closing
 * set isClosing, run the base close and then give the panel back; they differ in whether the panel
 * is also hidden.
 */
#include "UI/Screens/Offers/OfferInviteFriendsWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/FriendsPanel/FriendsPanel.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Offers/OfferInviteFriendsProgress.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Friends/UserFriends.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// Shows the first entry of a reward list and ignores the rest, so a list of three still fills one
// cell. A missing view, an absent list or an empty one leaves the cell as it was. The empty
// handlers drop both the result and a failure of SetItemCount.
void ShowFirst(const engine::Handle<ItemCountView>& view, const std::optional<std::vector<ItemCount>>& list)
{
    if (view && list && !list->empty()) {
        view->SetItemCount(list->front()).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

OfferInviteFriendsWindow* OfferInviteFriendsWindow::Of(
    std::shared_ptr<UserOfferInviteFriends> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // Without a window controller no window is made and the caller gets null.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferInviteFriendsWindow* OfferInviteFriendsWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferInviteFriends> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The callback holds the local offer by reference and moves from it, so it has to run before
    // this call returns, and once at most.
    return windows.ScreenChange<OfferInviteFriendsWindow>(
        false, [&offer](OfferInviteFriendsWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferInviteFriendsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    for (auto [field, name] : {std::pair{&textTitle, "textTitle"}, std::pair{&textDesc, "textDesc"},
             std::pair{&textInvited, "textInvited"}, std::pair{&textBottom, "textBottom"},
             std::pair{&textLeft, "textLeft"}, std::pair{&textRight, "textRight"},
             std::pair{&progressCount, "progressCount"}}) {
        *field = TrainLayout::Text(root, name);
    }
    rightItemCountView = TrainLayout::Cell(root, "rightItemCountView");
    centerItemCountView = TrainLayout::Cell(root, "centerItemCountView");
    imgBack = TrainLayout::Image(root, "imgBack");
    imgLeft = TrainLayout::Image(root, "imgLeft");
    btn = TrainLayout::TextButton(root, "btn");
    // The node may come without a slider, in which case one is added. Without the node the handle
    // stays empty and the progress methods do nothing.
    if (engine::GameObject* node = TrainLayout::Node(root, "progressBar")) {
        auto* slider = node->GetComponent<engine::Slider>();
        progressBar = slider != nullptr ? slider : &node->AddComponent<engine::Slider>();
    }
}

void OfferInviteFriendsWindow::Init(std::shared_ptr<UserOfferInviteFriends> offer)
{
    _userOffer = std::move(offer);
    // A null offer closes the window before anything is drawn, so the code below may use
    // _userOffer freely.
    if (_userOffer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(textTitle.Get(), _userOffer->Title());
    OfferViews::SetText(textDesc.Get(), _userOffer->Desc());
    OfferViews::SetText(textInvited.Get(), Game::Localize("invite_friends_count"));
    OfferViews::SetText(textBottom.Get(), Game::Localize("invite_friends_bottom"));
    OfferViews::SetText(textLeft.Get(), Game::Localize("invite_friends_left"));
    OfferViews::SetText(textRight.Get(), Game::Localize("invite_friends_right"));
    ShowFirst(centerItemCountView, _userOffer->FriendReward);
    ShowFirst(rightItemCountView, _userOffer->Reward);
    OfferRewardViews::LoadBack(imgBack.Get(), _userOffer->ImgBack());
    OfferRewardViews::LoadPicture(imgLeft.Get(), _userOffer->ImgLeft());
    if (btn) {
        btn->SetText(Game::Localize("invite"));
        // The user is looked up at click time, not when the window opens, so a click with no user
        // or no friends object does nothing. The subscription lives in _clicks until OnDestroy.
        _clicks.Add(btn->onClick().Subscribe([](engine::Unit) {
            if (UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr) {
                friends->Invite(INVITE_LOCATION);
            }
        }));
    }
    DrawProgress();
    DockFriends();
}

void OfferInviteFriendsWindow::DrawProgress()
{
    if (!progressBar) {
        return;
    }
    // The count text is used as it comes, so the formatter returns its argument unchanged. With
    // Need 10 and Progress 4, Draw gets 10 and SetProgress then moves the bar towards 4.
    OfferInviteFriendsProgress::Draw(*progressBar, progressCount.Get(), [](const std::string& counts) { return counts; },
        static_cast<float>(_userOffer->Need), _clicks);
    SetProgress(static_cast<float>(_userOffer->Progress), OfferInviteFriendsProgress::PROGRESS_TIME);
}

void OfferInviteFriendsWindow::SetMaxProgress(float value)
{
    if (progressBar) {
        OfferInviteFriendsProgress::SetMax(*progressBar, value);
    }
}

void OfferInviteFriendsWindow::SetProgress(float value, float time)
{
    if (progressBar) {
        // The running tween is stopped first; otherwise two tweens would drive the same bar
        // towards different values.
        _progressTween.Kill();
        _progressTween = OfferInviteFriendsProgress::Move(*progressBar, value, time, LifeToken());
    }
}

void OfferInviteFriendsWindow::DockFriends()
{
    HudContent* hud = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    // The window's own parent is the window controller's holder.
    engine::GameObject* holder = GetGameObject().Parent();
    // Docking needs the HUD content, its panel and a holder. If one is missing, _friendsPanel
    // stays empty and UndockFriends later has nothing to return.
    if (hud == nullptr || !hud->Friends || holder == nullptr) {
        return;
    }
    _friendsPanel = hud->Friends;
    // The panel becomes a sibling of the window, not its child, so it does not go down with the
    // window's own object.
    _friendsPanel->GetGameObject().SetParent(holder, false);
    Game::HUD->ShowFriends(this);
}

void OfferInviteFriendsWindow::UndockFriends(bool hide)
{
    FriendsPanel* panel = _friendsPanel.Get();
    // The handle is cleared before anything else, so a second call finds no panel and returns.
    // This makes repeated closing harmless to the panel's place in the HUD.
    _friendsPanel = nullptr;
    HudContent* hud = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    if (panel == nullptr || hud == nullptr) {
        return;
    }
    panel->GetGameObject().SetParent(&hud->GetGameObject(), false);
    if (hide) {
        panel->Hide();
    }
}

void OfferInviteFriendsWindow::Close()
{
    // Set before the base close, so code that runs during it already sees the window as closing.
    isClosing = true;
    _timer.Dispose();
    AbstractWindow::Close();
    UndockFriends(true);
}

void OfferInviteFriendsWindow::CloseByPanelClose()
{
    isClosing = true;
    _timer.Dispose();
    AbstractWindow::Close();
    UndockFriends(false);
}

UserOffer* OfferInviteFriendsWindow::Offer() const { return _userOffer.get(); }

void OfferInviteFriendsWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void OfferInviteFriendsWindow::OnDestroy()
{
    _timer.Dispose();
    // The tween and the click subscriptions end before the base class tears the window down.
    _progressTween.Kill();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
