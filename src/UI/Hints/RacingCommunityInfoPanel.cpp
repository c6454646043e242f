/*
 * Fills a community card from a community record and forwards its two buttons to the Actions
 * object set from outside. Init can run again to redraw the card, and each run that has a
 * community rewires the buttons from scratch. The details request is asynchronous, so its
 * callbacks hold a handle to the card instead of using it directly, and one flag blocks a second
 * request until the first one settles.
 */
#include "UI/Hints/RacingCommunityInfoPanel.h"

#include "UI/Screens/Community/CommunityEmblemView.h"
#include "User/Racing/RacingCommunity.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Actions has to be set before this call, since its answers decide which buttons show. Without it
// the details button is hidden and the visit button stays visible.
void RacingCommunityInfoPanel::Init(std::shared_ptr<RacingCommunity> community)
{
    // Null keeps the community from an earlier call, so a refill can redraw the same card.
    if (community) {
        Community = std::move(community);
    }
    if (!Community) {
        return;
    }
    _emblem = Community->GetEmblem();
    if (emblem) {
        emblem->Init(&_emblem);
    }
    if (commName) {
        commName->SetText(Community->Name);
    }
    ListenToButtons();
    if (btn_details) {
        const bool canSee = Actions != nullptr && Actions->CanSeeDetails();
        btn_details->GetGameObject().SetActive(canSee);
        if (auto* label = btn_details->GetComponentInChildren<engine::Text>()) {
            label->SetText(Utils::Localize("racing_rating_internal_view"));
        }
    }
    if (btn_visit) {
        const bool own = Actions != nullptr && Actions->IsOwnCommunity(*Community);
        btn_visit->GetGameObject().SetActive(!own);
        if (auto* label = btn_visit->GetComponentInChildren<engine::Text>()) {
            label->SetText(Utils::Localize("community_request_visit"));
        }
    }
}

void RacingCommunityInfoPanel::OnDetailsClick()
{
    if (!Community || _wasClick || Actions == nullptr) {
        return;
    }
    _wasClick = true;
    const std::shared_ptr<RacingCommunity> community = Community;
    std::weak_ptr<IRacingCommunityActions> actions = Actions;
    // The answer may come after the card is destroyed, so self is tested before the flag is
    // touched. The community is held strongly because OpenInternalRating needs it, while actions
    // stays weak so that a pending request does not keep it alive.
    const engine::Handle<RacingCommunityInfoPanel> self(this);
    // A failed request clears the mark too, or the button would stay dead.
    Actions->RequestDetails(*community)
        .Then([self, actions, community] {
            if (self) {
                self->_wasClick = false;
            }
            if (auto live = actions.lock()) {
                live->OpenInternalRating(*community);
            }
        })
        .Catch([self](const std::exception_ptr&) {
            if (self) {
                self->_wasClick = false;
            }
        });
}

void RacingCommunityInfoPanel::OnVisitClick()
{
    if (Community && Actions != nullptr) {
        Actions->Visit(*Community);
    }
}

// The click handlers capture this, so their subscriptions must end with the card.
void RacingCommunityInfoPanel::OnDestroy() { _buttonClicks.Dispose(); }

void RacingCommunityInfoPanel::ListenToButtons()
{
    // A refill (a change of language) must not add a second handler per button.
    _buttonClicks.Clear();
    if (btn_details) {
        _buttonClicks.Add(btn_details->OnClick().Subscribe([this](const engine::Unit&) { OnDetailsClick(); }));
    }
    if (btn_visit) {
        _buttonClicks.Add(btn_visit->OnClick().Subscribe([this](const engine::Unit&) { OnVisitClick(); }));
    }
}
