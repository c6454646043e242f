/*
 * Shows the reward that goes on growing past the pass cap, as a progress bar with its text, a take
 * button and a help hint. Init stores the offer and subscribes to the star count, so star changes
 * reach UpdateProgress by themselves, while UpdateVisual is not called from Init and sets the
 * views and buttons when it is run. Pass, idol and premium state are read from the stored offer on
 * each call, so no copy of them can go stale.
 */
#include "UI/Screens/Party/Pass/PartyPremiumPassIdol.h"

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassIdol.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr float IDOL_HINT_PIVOT_Y = -0.25f;

} // namespace

void PartyPremiumPassIdol::Init(std::shared_ptr<UserStoryOfferParty> offer)
{
    party = std::move(offer);
    // Dropping the earlier subscriptions first lets Init run again with another offer without
    // handling a click or a star change twice.
    _subscriptions.Clear();
    // The callbacks hold a handle and test it, so one that arrives after the component is gone
    // does nothing.
    engine::Handle<PartyPremiumPassIdol> self(this);
    if (ButtonText* take = btn.Get()) {
        take->SetText(Utils::Localize("take_it"));
        _subscriptions.Add(take->onClick().Subscribe([self](const engine::Unit&) {
            if (self) {
                self->OnRewardBtnClick();
            }
        }));
    }
    if (helpBtn.Get() != nullptr) {
        InitHint(helpBtn->GetGameObject());
    }
    if (::BattlePass* pass = BattlePass()) {
        _subscriptions.Add(pass->Stars.Subscribe([self](const std::int32_t& stars) {
            if (self) {
                self->UpdateProgress(stars);
            }
        }));
    }
}

void PartyPremiumPassIdol::OnDestroy() { _subscriptions.Clear(); }

::BattlePass* PartyPremiumPassIdol::BattlePass() const { return party != nullptr ? party->BattlePass.get() : nullptr; }

bool PartyPremiumPassIdol::IsPremiumBuyed() const { return party != nullptr && party->IsPremiumBuyed; }

BattlePassIdol* PartyPremiumPassIdol::Idol() const { return BattlePass() != nullptr ? BattlePass()->Idol.get() : nullptr; }

// Premium alone does not show the button: at least one reward must also be waiting in the idol's
// list.
bool PartyPremiumPassIdol::CanTakeReward() const { return IsPremiumBuyed() && Idol() != nullptr && !Idol()->Rewards.empty(); }

void PartyPremiumPassIdol::UpdateVisual()
{
    WindowLayout::SetActive(standartView, !IsPremiumBuyed());
    WindowLayout::SetActive(premiumView, IsPremiumBuyed());
    if (btn.Get() != nullptr) {
        btn->GetGameObject().SetActive(CanTakeReward());
    }
    if (helpBtn.Get() != nullptr) {
        helpBtn->GetGameObject().SetActive(true);
    }
}

void PartyPremiumPassIdol::UpdateProgress(int stars)
{
    const BattlePassIdol* idol = Idol();
    if (progressBar.Get() != nullptr) {
        progressBar->GetGameObject().SetActive(idol != nullptr);
    }
    if (idol == nullptr) {
        return;
    }
    const int beyondCap = stars - BattlePass()->GetPassCap();
    // A zero Max would divide by zero, and stars below the cap would give a negative remainder, so
    // both cases count as no step.
    const int step = idol->Max > 0 && beyondCap > 0 ? beyondCap % idol->Max : 0;
    // Each waiting reward counts as one full bar. With Max 10, a cap of 100, 113 stars and one
    // waiting reward, step is 3 and the text reads 13/10.
    const int value = idol->Max * static_cast<int>(idol->Rewards.size()) + step;
    if (engine::Slider* bar = progressBar.Get()) {
        bar->SetMaxValue(static_cast<float>(idol->Max));
        bar->SetValue(static_cast<float>(value));
    }
    WindowLayout::SetText(progressBarText, std::to_string(value) + "/" + std::to_string(idol->Max));
}

void PartyPremiumPassIdol::OnRewardBtnClick()
{
    if (::BattlePass* pass = BattlePass()) {
        pass->TakeIdolReward();
        // Taking a reward need not change the star count, so the bar is redrawn here instead of
        // waiting for the subscription.
        UpdateProgress(pass->Stars.Value());
    }
    if (btn.Get() != nullptr) {
        btn->GetGameObject().SetActive(CanTakeReward());
    }
}

void PartyPremiumPassIdol::InitHint(engine::GameObject& target)
{
    engine::Handle<PartyPremiumPassIdol> self(this);
    HintBuilder::SetupOnClick<TextHintBubble>(target,
        [self](TextHintBubble& hint) {
            if (!self) {
                return;
            }
            // The state is read inside the callback, so the hint follows the pass and premium
            // state of the moment it is filled, not that of Init.
            const bool full = self->BattlePass() != nullptr && self->BattlePass()->IsFullProgress();
            const char* key = self->IsPremiumBuyed() ? (full ? "party_desk_idol_prem_max_hint" : "party_desk_idol_prem_hint")
                                                     : (full ? "party_desk_idol_max_hint" : "party_desk_idol_hint");
            hint.SetData({Utils::Localize("party_title_idol_hint"), Utils::Localize(key)});
        },
        nullptr, "TextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, IDOL_HINT_PIVOT_Y);
}
