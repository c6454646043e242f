/*
 * Fills one row of the friends list from its data and decides what a tap on it does. SetData
 * stores the row, switches the matching parts on or off and then rewires the button, because the
 * handler depends on the kind of row. The handlers read _row when the tap comes, not when they are
 * wired. UserFriends is looked up again through Game::User for each use, and if it is missing the
 * action does nothing.
 */
#include "UI/HUD/FriendsPanel/FriendItemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/UserView.h"
#include "UI/HUD/FriendsPanel/GoToFriendPanel.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/Screens/InfoScreen.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

void SetRowPartShown(engine::GameObject* part, bool shown)
{
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

void PlayRowClickSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

UserFriends* RowFriends() { return Game::User != nullptr ? Game::User->Friends.get() : nullptr; }

} // namespace

// The row travels as shared_ptr<void>, and SetData casts it back to Row without a check. Data for
// this view must therefore come from here or from MarkerRow.
std::shared_ptr<void> FriendItemView::PlayerRow(std::shared_ptr<UserData> user)
{
    return std::make_shared<Row>(Row{std::move(user), {}});
}

std::shared_ptr<void> FriendItemView::MarkerRow(std::string marker)
{
    return std::make_shared<Row>(Row{nullptr, std::move(marker)});
}

void FriendItemView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    _row = std::static_pointer_cast<Row>(data);
    if (_row != nullptr && _row->User != nullptr) {
        SetRowPartShown(userContent.Get(), true);
        SetRowPartShown(addContent.Get(), false);
        SetRowPartShown(FBIcon.Get(), false);
        SetRowPartShown(ShareIcon.Get(), false);
        if (UserView) {
            UserView->Init(_row->User, UserView::UserDisplayOptions::All);
        }
    } else if (_row != nullptr) {
        ShowMarker(_row->Marker);
    }
    UpdateClickButton();
}

void FriendItemView::ShowMarker(const std::string& marker)
{
    const bool addSlot = marker == ADD_SLOT;
    const bool invite = marker == INVITE;
    const bool facebook = marker == ADD_FR_FB;
    const bool share = marker == ADD_FR_SN;
    // An unknown marker leaves the parts as they stood. "addSlot" and "invite" share addContent,
    // but only "addSlot" shows the price text and icon in it.
    if (!addSlot && !invite && !facebook && !share && marker != EMPTY) {
        return;
    }
    SetRowPartShown(userContent.Get(), false);
    SetRowPartShown(addContent.Get(), addSlot || invite);
    SetRowPartShown(FBIcon.Get(), facebook);
    SetRowPartShown(ShareIcon.Get(), share);
    if (addSlot || invite) {
        SetRowPartShown(addMoneyText ? &addMoneyText->GetGameObject() : nullptr, addSlot);
        SetRowPartShown(addMoneyIcon ? &addMoneyIcon->GetGameObject() : nullptr, addSlot);
    }
    if (addSlot && addMoneyText) {
        const UserFriends* friends = RowFriends();
        addMoneyText->SetText(std::to_string(friends != nullptr ? friends->GetAddNeighbourSlotMoney2() : 0));
    }
}

void FriendItemView::UpdateClickButton()
{
    if (!button) {
        return;
    }
    // The view can be given new data, so the former handlers go first; otherwise a tap would act
    // twice, or a second tap on a player's row could still buy a slot.
    button->onClick().Clear();
    button->ResetDoubleClick();
    // The buying row gets no single-tap handler, which is why OnClick has no branch for it.
    if (_row != nullptr && _row->User == nullptr && _row->Marker == ADD_SLOT) {
        button->SetOnDoubleClick([this] { BuySlot(); });
        return;
    }
    button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
}

void FriendItemView::BuySlot()
{
    PlayRowClickSound();
    UserFriends* friends = RowFriends();
    if (friends == nullptr) {
        return;
    }
    // Both outcomes are ignored here; FriendsPanel rebuilds its rows when UserFriends reports
    // Updated.
    friends->AddNeighbourSlot().Done([] {}, [](const std::exception_ptr&) {});
}

void FriendItemView::OnClick()
{
    PlayRowClickSound();
    if (_row == nullptr) {
        return;
    }
    if (_row->User != nullptr) {
        OpenGoToPanel(_row->User);
    } else if (_row->Marker == EMPTY) {
        InfoScreen::Of("friends_bm_0", "neighbours_desc", true, false, true);
    } else if (_row->Marker == INVITE || _row->Marker == ADD_FR_SN) {
        if (UserFriends* friends = RowFriends()) {
            friends->Invite(UserFriends::INVITE_NORMAL);
        }
    } else if (_row->Marker == ADD_FR_FB) {
        const HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
        auto* panel = content != nullptr && content->TutorConnectPanel
            ? content->TutorConnectPanel->GetComponent<HudTutorConnectPanel>()
            : nullptr;
        if (panel != nullptr) {
            panel->OnSnClick("fb_2", false);
        }
    }
}

void FriendItemView::OpenGoToPanel(const std::shared_ptr<UserData>& user)
{
    // A row has one go-to panel at a time. GoToPanel stays set until that panel destroys itself;
    // then the handle is empty and the next tap opens another.
    if (GoToPanel || !goToPanelTemplate) {
        return;
    }
    engine::GameObject& panel = goToPanelTemplate->Instantiate(&GetGameObject());
    if (auto* goTo = panel.GetComponent<GoToFriendPanel>()) {
        GoToPanel = &goTo->Init(user);
    }
}
