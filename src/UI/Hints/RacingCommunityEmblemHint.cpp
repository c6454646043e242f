#include "UI/Hints/RacingCommunityEmblemHint.h"

#include "User/Racing/RacingCommunity.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RacingCommunityEmblemHint::SetData(std::shared_ptr<RacingCommunity> community)
{
    if (community) {
        _community = std::move(community);
    }
    if (!_community) {
        return;
    }
    if (commName) {
        commName->SetText(_community->Name);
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
        const bool own = Actions != nullptr && Actions->IsOwnCommunity(*_community);
        btn_visit->GetGameObject().SetActive(!own);
        if (auto* label = btn_visit->GetComponentInChildren<engine::Text>()) {
            label->SetText(Utils::Localize("community_request_visit"));
        }
    }
}

void RacingCommunityEmblemHint::OnDetailsClick()
{
    if (!_community || _wasClick || Actions == nullptr) {
        return;
    }
    _wasClick = true;
    const std::shared_ptr<RacingCommunity> community = _community;
    std::weak_ptr<IRacingCommunityActions> actions = Actions;
    const engine::Handle<RacingCommunityEmblemHint> self(this);
    // A failed request clears the mark too, or the button would stay dead.
    Actions->RequestDetails(*community).Then([self, actions, community] {
        if (self) {
            self->_wasClick = false;
        }
        if (auto live = actions.lock()) {
            live->OpenInternalRating(*community);
        }
    }).Catch([self](const std::exception_ptr&) {
        if (self) {
            self->_wasClick = false;
        }
    });
}

void RacingCommunityEmblemHint::OnVisitClick()
{
    if (_community && Actions != nullptr) {
        Actions->Visit(*_community);
    }
}

void RacingCommunityEmblemHint::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    _buttonClicks.Dispose();
}

void RacingCommunityEmblemHint::ListenToButtons()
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
