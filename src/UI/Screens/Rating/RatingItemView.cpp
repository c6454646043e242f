/*
 * Fills one rating row from a user's rating entry and, on request, lets its button visit that
 * user. On binds the parts, Init stores and shows the entry, and only then can SetOnGoToUserButton
 * find a player to visit.
 */
#include "UI/Screens/Rating/RatingItemView.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Rating/RatingWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Rating/UserRating.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// Repeated calls for one node return the same row, so its subscription and bound parts are kept.
RatingItemView* RatingItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<RatingItemView>()) {
        return made;
    }
    auto& row = node->AddComponent<RatingItemView>();
    row.userPlace = WindowLayout::TextAt(*node, "userPlace");
    row.userScore = WindowLayout::TextAt(*node, "userScore");
    row.back = WindowLayout::ImageAt(*node, "back");
    // Looked up first because the button is optional; without it the handle stays empty and no
    // visit handler is attached.
    if (WindowLayout::Node(*node, "toUserButton") != nullptr) {
        row.toUserButton = WindowLayout::BasicButtonAt(*node, "toUserButton");
    }
    auto& view = node->AddComponent<UserView>();
    view.userName = WindowLayout::TextAt(*node, "userName");
    view.avatar = WindowLayout::ImageAt(*node, "avatar");
    row.userView = &view;
    return &row;
}

// A null entry is stored too, but the texts and colours shown before are left as they were.
void RatingItemView::Init(std::shared_ptr<UserRating> userRating)
{
    User = std::move(userRating);
    if (User == nullptr) {
        return;
    }
    if (UserView* view = userView.Get()) {
        // The display options are bit flags of a scoped enum, so they pass through int to be
        // combined.
        view->Init(User->User, static_cast<UserView::UserDisplayOptions>(
                                   static_cast<int>(UserView::UserDisplayOptions::Avatar) | static_cast<int>(UserView::UserDisplayOptions::Name)));
    }
    WindowLayout::SetText(userScore, std::to_string(User->Score));
    WindowLayout::SetText(userPlace, Utils::Localize("pvp_place", {std::to_string(User->Rank)}));
    if (engine::Image* image = back.Get()) {
        const bool own = User->User != nullptr && Game::User != nullptr && User->User->Uid() == Game::User->Uid();
        // White is set explicitly as well, so a row used again for someone else loses the yellow.
        image->SetColor(own ? engine::Color{1, 1, 0, 1} : engine::Color{1, 1, 1, 1});
    }
}

// Drops the old handler before any check, so a row without a player ends up with none rather than
// with the previous one.
void RatingItemView::SetOnGoToUserButton(RatingWindow& ratingWindow)
{
    ResetOnGoToUserButton();
    BasicButton* button = toUserButton.Get();
    if (button == nullptr || User == nullptr || User->User == nullptr) {
        return;
    }
    engine::Handle<RatingWindow> window(&ratingWindow);
    std::shared_ptr<UserData> player = User->User;
    _goToUser = button->onClick().Subscribe([window, player](const engine::Unit&) {
        // Closing may drop this row and its handler: the player is held by the visit itself.
        std::shared_ptr<UserData> visited = player;
        if (RatingWindow* open = window.Get()) {
            open->Close();
        }
        if (Game* game = Game::Instance()) {
            // The call takes a bare pointer; the empty continuation is there to hold the shared
            // one until the visit's promise has settled.
            game->GoToUserFarm(visited.get()).Then([visited] {}).Done();
        }
    });
}

void RatingItemView::ResetOnGoToUserButton() { _goToUser.Dispose(); }
