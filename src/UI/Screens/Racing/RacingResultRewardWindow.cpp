/*
 * Opens a window through the windows controller and fills it from the player's current racing
 * community. Of hands Init to the controller as a callback and returns the window's close promise,
 * so a caller can wait for the player to dismiss it. OnAwake binds the layout nodes that Init then
 * fills. The place number alone decides which description is shown and what the button says, and
 * the button closes the window.
 */
#include "UI/Screens/Racing/RacingResultRewardWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// A failed load is swallowed here, so a missing picture neither blocks the window nor reaches the
// caller.
void LoadPicture(const engine::Handle<engine::Image>& image, const std::string& path)
{
    if (image) {
        IconPlacer::LoadFromAssets(image.Get(), path).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

engine::Promise<void> RacingResultRewardWindow::Of() { return Of(Game::Windows()); }

engine::Promise<void> RacingResultRewardWindow::Of(WindowsController* windows)
{
    RacingResultRewardWindow* window = windows != nullptr
        ? windows->ScreenChange<RacingResultRewardWindow>(false, [](RacingResultRewardWindow& made) { made.Init(); }, true)
        : nullptr;
    // Without a controller or a window there is no close promise to return, so the caller gets a
    // rejected one and must handle that as well as a normal close.
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("RacingResultRewardWindow did not open")));
    }
    return window->ClosePromise();
}

void RacingResultRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    descWinner = WindowLayout::TextAt(root, "descWinner");
    descLooser = WindowLayout::TextAt(root, "descLooser");
    place = WindowLayout::TextAt(root, "place");
    btn = WindowLayout::ButtonAt(root, "btn");
    backImg = WindowLayout::ImageAt(root, "backImg");
    topImg = WindowLayout::ImageAt(root, "topImg");
    emblem = CommunityEmblemView::On(WindowLayout::Node(root, "emblem"));
}

void RacingResultRewardWindow::Init()
{
    UserGlobalRacing* model = Game::User != nullptr ? Game::User->GlobalRacing.get() : nullptr;
    const std::shared_ptr<RacingCommunity> racing = model != nullptr ? model->MyRacingCommunity() : nullptr;
    const int placeNumber = racing != nullptr ? racing->GetPlace() : 0;
    if (racing != nullptr && emblem) {
        // The emblem is kept in a member because the view is handed its address; a local would be
        // gone once Init returns.
        _emblem = racing->GetEmblem();
        emblem->Init(&_emblem);
    }
    LoadPicture(backImg, "img/racing_rating_prize");
    LoadPicture(topImg, "img/racing_top");
    WindowLayout::SetText(title, Utils::Localize("racing_result_title"));
    WindowLayout::SetText(place, Utils::Localize("pvp_place", {std::to_string(placeNumber)}));
    // Place 0 means no place is known: no prize either.
    const bool winner = placeNumber >= 1 && placeNumber <= LAST_WINNER_PLACE;
    WindowLayout::SetActive(descWinner ? &descWinner->GetGameObject() : nullptr, winner);
    WindowLayout::SetActive(descLooser ? &descLooser->GetGameObject() : nullptr, !winner);
    if (winner) {
        WindowLayout::SetText(descWinner, Utils::Localize("racing_result_desc"));
    } else {
        WindowLayout::SetText(descLooser, Utils::Localize("racing_result_desc_no_winner"));
    }
    if (btn) {
        btn->SetText(winner ? Utils::Localize("take_it") : std::string("OK"));
        // Dropping the former subscription first keeps a repeated Init from closing the window
        // twice on one tap.
        _click.Dispose();
        _click = btn->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void RacingResultRewardWindow::OnDestroy()
{
    // The click handler captures this, so it is released before the base class tears the window
    // down.
    _click.Dispose();
    AbstractWindow::OnDestroy();
}
