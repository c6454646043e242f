/*
 * Shows a granted gift and makes every way out of the window pass through claiming it. Of opens
 * the window and returns a promise for its close; Init then fills the texts, the background, the
 * item lines and the button. Both the button and Close lead to TakeReward, which claims once and
 * leaves the real closing to the base class after the reward has been shown.
 */
#include "UI/Screens/OfferRewardWindow/OfferRewardWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/OfferRewardWindow/RewardListItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferReward.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <utility>

engine::Promise<void> OfferRewardWindow::Of(std::shared_ptr<UserOfferReward> offer, std::optional<ServerLogsParams::Map> addLogParams)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Of(*windows, std::move(offer), std::move(addLogParams));
}

engine::Promise<void> OfferRewardWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferReward> offer, std::optional<ServerLogsParams::Map> addLogParams)
{
    OfferRewardWindow* window = windows.ScreenChange<OfferRewardWindow>(
        false, [&offer](OfferRewardWindow& opened) { opened.Init(std::move(offer)); }, true, addLogParams);
    if (window == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[OfferRewardWindow] The window was refused");
        // A refused window gives a resolved promise, so a caller that waits for the close simply
        // goes on.
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void OfferRewardWindow::OnAwake()
{
    RewardOfferWindowBase::OnAwake();
    engine::GameObject& root = GetGameObject();
    rewardList = Utils::GetChildComponentByName<engine::RectTransform>(root, "rewardList");
    if (rewardList) {
        auto& lines = rewardList->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        // With control and expansion both off, the group only places the lines and leaves each at
        // the size its template gives it.
        lines.SetChildControlWidth(false);
        lines.SetChildControlHeight(false);
        lines.SetChildForceExpandWidth(false);
        lines.SetChildForceExpandHeight(false);
        lines.SetChildAlignment(engine::TextAnchor::UpperCenter);
    }
    listItem = WindowTemplates::Load("Windows/RewardListItem");
}

void OfferRewardWindow::Init(std::shared_ptr<UserOfferReward> offer)
{
    _userOfferReward = std::move(offer);
    // The flag is static, so a true left by an earlier window would make this one close without
    // claiming its gift.
    _isRewardTaking = false;
    if (title && _userOfferReward) {
        title->SetText(_userOfferReward->Title());
    }
    if (desc && _userOfferReward) {
        desc->SetText(_userOfferReward->Desc());
    }
    LoadBack();
    AddItems();
    AddPers();
    SetTakeButton([this] { TakeReward(); });
}

void OfferRewardWindow::AddItems()
{
    if (!rewardList) {
        return;
    }
    // Old lines go first, so filling the window again does not append the new items to the
    // previous ones.
    Utils::RemoveAllChilds(rewardList->GetGameObject());
    if (!listItem || !_userOfferReward) {
        return;
    }
    for (const ItemCount& entry : _userOfferReward->GetRewardItems()) {
        engine::GameObject& line = listItem->Instantiate(&rewardList->GetGameObject());
        auto& item = line.AddComponent<RewardListItem>();
        item.Bind();
        item.SetItemCount(entry);
    }
}

// The first call claims and later calls only close. For example, Close with the flag false sets it
// and requests the prize; another Close during that request finds it true and shuts the window at
// once.
void OfferRewardWindow::TakeReward()
{
    if (_isRewardTaking) {
        // The base method is named explicitly because this class's own Close leads back here.
        AbstractWindow::Close();
        return;
    }
    _isRewardTaking = true;
    if (takeBtn) {
        takeBtn->onClick().Clear();
    }
    if (!_userOfferReward) {
        AbstractWindow::Close();
        return;
    }
    // Handles are captured instead of this, since the window may be gone before the prize arrives.
    // The controller is copied now so that the reward can still open on it.
    engine::Handle<RewardOfferWindowBase> self(this);
    engine::Handle<WindowsController> opener = Controller;
    _userOfferReward->GetPrize(false)
        .Then([self, opener](const std::vector<ItemCount>& prize) { ShowRewardThenClose(self, opener, prize); })
        .Done();
}

void OfferRewardWindow::Close() { TakeReward(); }

UserOffer* OfferRewardWindow::Offer() const { return _userOfferReward.get(); }
