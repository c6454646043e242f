/*
 * Answers a community card's questions and requests from the signed-in user's data, holding no
 * state of its own. Each method looks the models up again when called, so a missing user or model
 * leads to a plain answer, a rejected promise or no action. Race data and the race's own record
 * are found by the community's Cid, while a visit loads the full community before it opens a
 * window.
 */
#include "UI/Screens/Racing/RacingCommunityActions.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Rating/InternalRatingWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

bool RacingCommunityActions::IsOwnCommunity(const RacingCommunity& community) const
{
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const std::shared_ptr<UserCommunity> mine = communities != nullptr ? communities->Community() : nullptr;
    // A player without a community owns none, so the null test comes before the ids are compared.
    return mine != nullptr && mine->Id == community.Cid;
}

bool RacingCommunityActions::CanSeeDetails() const
{
    // Missing data counts as 0 on both sides. Level 7 against a need of 10 gives false; without
    // settings the need is 0 and even a player without a level passes.
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    const int needed = Game::Settings() != nullptr ? Game::Settings()->LEVEL_NEED_ANIMAL_UPGRADER : 0;
    return level >= needed;
}

engine::Promise<void> RacingCommunityActions::RequestDetails(const RacingCommunity& community)
{
    UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
    // The request goes out for the record the race model holds, not for the one passed in, which
    // may be a separate copy.
    const std::shared_ptr<RacingCommunity> held = model != nullptr ? model->GetRacingByCid(community.Cid) : nullptr;
    if (held == nullptr) {
        // Failure travels through the promise, so callers handle an unknown community in the same
        // place as a failed request.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::invalid_argument("The community is not in the race")));
    }
    return model->GetCommunityInfo(held);
}

void RacingCommunityActions::OpenInternalRating(const RacingCommunity& community)
{
    UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
    // The race's own record carries the members' points; the card may hold an older copy.
    const std::shared_ptr<RacingCommunity> held = model != nullptr ? model->GetRacingByCid(community.Cid) : nullptr;
    // A community the race does not hold is still shown, from the card's own data.
    InternalRatingWindow::Of(held != nullptr ? *held : community);
}

void RacingCommunityActions::Visit(const RacingCommunity& community)
{
    UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    if (communities == nullptr) {
        return;
    }
    communities->GetCommunityInfo(community.Cid)
        .Then([](const std::shared_ptr<UserCommunity>& loaded) {
            // The controller is looked up when the answer arrives, not when the request is sent,
            // because the windows may have changed in between.
            WindowsController* windows = Game::Windows();
            if (windows == nullptr) {
                return;
            }
            // The screens are closed before the community window opens; the other way round the
            // new window could be closed with them.
            windows->CloseAllScreens("RacingCommunityInfoPanel");
            if (CommunityWindow* window = CommunityWindow::Of(*windows, true)) {
                window->ShowCommunityInfo(loaded);
            }
        })
        .Catch([](const std::exception_ptr&) { GameLogger::warning("[RacingCommunityActions] The community did not load"); });
}
