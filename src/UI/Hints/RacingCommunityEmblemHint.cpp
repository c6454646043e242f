/*
 * Puts a racing community's card on the hint's own object and passes fills and button clicks on to
 * it. The community is kept here, and clicks are ignored until one has been set.
 */
#include "UI/Hints/RacingCommunityEmblemHint.h"

#include "UI/Hints/RacingCommunityInfoPanel.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "User/Racing/RacingCommunity.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool RacingCommunityEmblemHint::WasClick() const { return _card && _card->WasClick(); }

void RacingCommunityEmblemHint::SetData(std::shared_ptr<RacingCommunity> community)
{
    // A null argument keeps the earlier community and fills the card with it again.
    if (community) {
        _community = std::move(community);
    }
    if (!_community) {
        return;
    }
    RacingCommunityInfoPanel& card = Card();
    // Handed over on each fill, before Init, so that actions set after the card was made still
    // reach it.
    card.Actions = Actions;
    card.Init(_community);
}

void RacingCommunityEmblemHint::OnDetailsClick()
{
    if (_community) {
        Card().OnDetailsClick();
    }
}

void RacingCommunityEmblemHint::OnVisitClick()
{
    if (_community) {
        Card().OnVisitClick();
    }
}

RacingCommunityInfoPanel& RacingCommunityEmblemHint::Card()
{
    // The hint's widgets are copied to the card only when it is made; handles changed later do not
    // reach an existing card.
    if (!_card) {
        auto& card = GetGameObject().AddComponent<RacingCommunityInfoPanel>();
        card.emblem = emblem;
        card.commName = commName;
        card.btn_details = btn_details;
        card.btn_visit = btn_visit;
        _card = &card;
    }
    return *_card;
}
