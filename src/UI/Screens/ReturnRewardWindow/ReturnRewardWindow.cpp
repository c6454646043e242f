/*
 * Shows the return reward and claims it once through the take button or the first close. The offer
 * is stored before the window exists, and Init reads it to fill the texts and item rows.
 * TakeReward requests the claim and hands the granted items to ShowRewardThenClose. Two flags
 * steer what follows: one marks a claim in progress, the other a claim that failed, and either
 * lets a close go straight through.
 */
#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferReturnReward.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<void> ReturnRewardWindow::Of(std::shared_ptr<UserOfferReturnReward> userOffer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer)) : engine::Promise<void>::Resolved();
}

engine::Promise<void> ReturnRewardWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferReturnReward> userOffer)
{
    // Has to be stored before ScreenChange, whose callback runs Init, and Init takes the offer
    // from here.
    _userOffer = std::move(userOffer);
    ReturnRewardWindow* window =
        windows.ScreenChange<ReturnRewardWindow>(false, [](ReturnRewardWindow& opened) { opened.Init(); }, false);
    if (window == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[ReturnRewardWindow] The window was refused");
        // A refused window has no close to wait for, so the caller gets a promise that is already
        // resolved.
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void ReturnRewardWindow::OnAwake()
{
    RewardOfferWindowBase::OnAwake();
    engine::GameObject& root = GetGameObject();
    content = Utils::GetChildComponentByName<engine::RectTransform>(root, "content");
    if (content) {
        auto& row = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        // The group only places the rows: with size control and expansion off, each keeps its
        // template size and the set stays centred.
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    }
    itemCountView = WindowTemplates::Load("Windows/ReturnRewardItem");
}

void ReturnRewardWindow::Init()
{
    if (_userOffer) {
        if (title) {
            title->SetText(Game::Localize("award_title"));
        }
        if (desc) {
            desc->SetText(Game::Localize("award_desc"));
        }
    }
    _isRewardTaking = false;
    LoadBack();
    if (_userOffer) {
        AddPers();
        FillContent(*_userOffer);
    }
    SetTakeButton([this] { TakeReward(); });
}

void ReturnRewardWindow::FillContent(const UserOfferReturnReward& userOffer)
{
    // Both come from OnAwake; if either is missing the window still opens, just without item rows.
    if (!content || !itemCountView) {
        return;
    }
    for (const ItemCount& entry : userOffer.GetRewardItems()) {
        engine::GameObject& row = itemCountView->Instantiate(&content->GetGameObject());
        auto& view = row.AddComponent<ItemCountView>();
        // The template carries no view component, so the nodes and the count style are connected
        // by hand before SetItemCount uses the view.
        view.icon = Utils::GetChildComponentByName<engine::Image>(row, "icon");
        view.count = Utils::GetChildComponentByName<engine::Text>(row, "count");
        view.CountStyle = ItemCountStyle::X;
        view.SetItemCount(entry).Done();
        SetupProductionHint(view, entry.GetItem());
    }
}

UserOffer* ReturnRewardWindow::Offer() const { return _userOffer.get(); }

// A held press on a row's icon tells where its item comes from.
void ReturnRewardWindow::SetupProductionHint(const ItemCountView& row, std::shared_ptr<Item> item)
{
    if (!row.icon || item == nullptr) {
        return;
    }
    // The handler owns a share of the item, so the hint can be built long after FillContent has
    // returned.
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
        row.icon->GetGameObject(), [item = std::move(item)](ItemProductionHint& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void ReturnRewardWindow::TakeReward()
{
    // Further presses are ignored while a claim is pending, so one reward is not requested twice.
    if (_isRewardTaking) {
        return;
    }
    // With no offer there is nothing to claim. The base close is called because this class's own
    // Close would lead back here.
    if (!_userOffer) {
        AbstractWindow::Close();
        return;
    }
    _isRewardTaking = true;
    _claimRefused = false;
    // The player may close the window before the answer comes. Handles notice that, and the
    // controller is held separately so the reward can be shown without the window.
    engine::Handle<ReturnRewardWindow> self(this);
    engine::Handle<WindowsController> opener = Controller;
    _userOffer->GetReward()
        .Then([self, opener](const std::vector<ItemCount>& items) {
            ShowRewardThenClose(engine::Handle<RewardOfferWindowBase>(self.Get()), opener, items);
        })
        .Catch([self](std::exception_ptr) {
            if (self) {
                self->OnRewardRefused();
            }
        })
        .Done();
}

void ReturnRewardWindow::OnRewardRefused()
{
    engine::Log::Write(engine::LogLevel::Warning, "[ReturnRewardWindow] The return reward claim failed");
    // Clearing this lets the take button try again, while the refused flag lets a close through
    // instead of starting another claim.
    _isRewardTaking = false;
    _claimRefused = true;
}

// A close while the claim is pending, or after it failed, closes the window; the reward still shows once granted.
void ReturnRewardWindow::Close()
{
    // The first close with nothing pending claims the reward and leaves the window up; a second
    // one during the claim, or after a refusal, really closes it.
    if (_isRewardTaking || _claimRefused) {
        AbstractWindow::Close();
        return;
    }
    TakeReward();
}
