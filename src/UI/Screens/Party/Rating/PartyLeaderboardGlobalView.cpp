/*
 * Pages through three rating tabs with a left and a right button, and fills a list with the rows
 * the server returns for the tab on show. Each Show method describes its tab to ShowTab, which
 * rebinds both buttons to the neighbouring Show methods and then starts the request, so a click on
 * a button leads back into the same path. A note under its own rule tells community and friends
 * viewers why their list may have nobody to compare with.
 */
#include "UI/Screens/Party/Rating/PartyLeaderboardGlobalView.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/UserChat.h"
#include "User/Friends/UserFriends.h"
#include "User/Offers/Party/ServerPartyLeaderboardGlobalRating.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

void PartyLeaderboardGlobalView::ShowAllPlayersRating()
{
    // The first tab has no left neighbour, and the null handler is what hides that side.
    ShowTab("submarine_rating_bm_1", nullptr, nullptr, "submarine_rating_bm_2", &PartyLeaderboardGlobalView::ShowCommunityRating,
        ServerPartyLeaderboardGlobalRating::ALL_PLAYERS_RATING);
    ShowNote(nullptr);
}

void PartyLeaderboardGlobalView::ShowCommunityRating()
{
    ShowTab("submarine_rating_bm_2", "submarine_rating_bm_1", &PartyLeaderboardGlobalView::ShowAllPlayersRating,
        "submarine_rating_bm_3", &PartyLeaderboardGlobalView::ShowFriendsRating, ServerPartyLeaderboardGlobalRating::COMMUNITY_RATING);
    // The note depends only on the local user data, not on the reply, and a missing user or chat
    // counts as being in no community.
    const bool inCommunity = Game::User != nullptr && Game::User->Chat != nullptr && Game::User->Chat->InCommunity();
    ShowNote(inCommunity ? nullptr : "party_leaderboard_no_community");
}

void PartyLeaderboardGlobalView::ShowFriendsRating()
{
    ShowTab("submarine_rating_bm_3", "submarine_rating_bm_2", &PartyLeaderboardGlobalView::ShowCommunityRating, nullptr, nullptr,
        ServerPartyLeaderboardGlobalRating::FRIENDS_RATING);
    const bool hasFriends = Game::User != nullptr && Game::User->Friends != nullptr && !Game::User->Friends->Friends.empty();
    ShowNote(hasFriends ? nullptr : "party_leaderboard_no_friends");
}

void PartyLeaderboardGlobalView::ShowTab(
    const char* title, const char* leftText, Tab left, const char* rightText, Tab right, int ratingType)
{
    // The clicks of the former tab go before new ones are bound, or one press would also run the
    // old tab's handler.
    _clicks.Clear();
    Bind(_leftButton, _leftPointer, leftText, left);
    Bind(_rightButton, _rightPointer, rightText, right);
    WindowLayout::SetText(_titleTextField, Utils::Localize(title));
    DrawGlobalRating(ratingType);
}

// A null tab hides both the pointer and the button and returns before text is used, so text may be
// null only together with tab.
void PartyLeaderboardGlobalView::Bind(const engine::Handle<ButtonText>& button, engine::GameObject* pointer, const char* text, Tab tab)
{
    WindowLayout::SetActive(pointer, tab != nullptr);
    if (button.Get() == nullptr) {
        return;
    }
    button->RemoveAllClickListeners();
    button->GetGameObject().SetActive(tab != nullptr);
    if (tab == nullptr) {
        return;
    }
    button->SetText(Utils::Localize(text));
    // The handler keeps a handle to the view and a member pointer to the tab, and calls the tab
    // only while the view still exists.
    engine::Handle<PartyLeaderboardGlobalView> self(this);
    _clicks.Add(button->onClick().Subscribe([self, tab](const engine::Unit&) {
        if (self) {
            (self.Get()->*tab)();
        }
    }));
}

void PartyLeaderboardGlobalView::ShowNote(const char* key)
{
    if (_globalRatingDesc.Get() == nullptr) {
        return;
    }
    _globalRatingDesc->GetGameObject().SetActive(key != nullptr);
    // A null key just hides the note; its old text stays but is not seen.
    if (key != nullptr) {
        _globalRatingDesc->SetText(Utils::Localize(key));
    }
}

void PartyLeaderboardGlobalView::DrawGlobalRating(int ratingType)
{
    // The former tab's rows are removed before the request starts, so they do not stand under the
    // new title while the reply is awaited.
    if (_positionGlobalRatingElementsHolder != nullptr) {
        for (engine::GameObject* row : _positionGlobalRatingElementsHolder->Children()) {
            engine::Object::Destroy(row);
        }
    }
    WindowLayout::SetActive(loader, true);
    const auto party = OffersController::GetStoryOfferParty();
    if (party == nullptr || party->LeaderboardGlobalRating == nullptr) {
        return;
    }
    engine::Handle<PartyLeaderboardGlobalView> self(this);
    party->LeaderboardGlobalRating->GetGlobalRating(ratingType).Done(
        [self](const ServerPartyLeaderboardGlobalRating::Players& players) {
            // The reply can come after the view is destroyed, so the handle is tested before any
            // field is touched.
            if (!self) {
                return;
            }
            WindowLayout::SetActive(self->loader, false);
            if (self->_positionGlobalRatingElementsHolder == nullptr || !self->slotTemplate) {
                return;
            }
            for (const auto& [position, player] : players) {
                engine::GameObject& slot = self->slotTemplate->Instantiate(self->_positionGlobalRatingElementsHolder);
                if (auto* element = slot.GetComponent<PartyLeaderboardPositionElement>()) {
                    // Positions in the reply count from 1 while slots count from 0. Position 1
                    // becomes index 0, which the row shows as 1 again, with the first cup.
                    element->Init(position - 1, player);
                }
            }
        },
        [](const std::exception_ptr&) {});
}

void PartyLeaderboardGlobalView::OnDisable()
{
    // The pointers are hidden with the view, and Bind turns on the ones needed when a tab is next
    // shown.
    WindowLayout::SetActive(_leftPointer, false);
    WindowLayout::SetActive(_rightPointer, false);
}

void PartyLeaderboardGlobalView::OnDestroy() { _clicks.Clear(); }
