/*
 * Shows the picture of an opened aviary with a button that leads to the player's zoo. Init sets up
 * the button and the picture; after that the window ends in one of two ways, told apart by
 * _afterCloseEventPromise. A plain Close resolves it, while Go rejects it before closing all the
 * screens and moving to the zoo.
 */
#include "UI/Screens/Offers/Meta2/Meta2AviaryOpeningWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view AVIARY_OPENING_KIND = "aviary_opening";

} // namespace

Meta2AviaryOpeningWindow* Meta2AviaryOpeningWindow::Of(int aviaryId)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<Meta2AviaryOpeningWindow>(
                                    false, [aviaryId](Meta2AviaryOpeningWindow& made) { made.Init(aviaryId); }, false)
                              : nullptr;
}

void Meta2AviaryOpeningWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    icon = WindowLayout::ImageAt(root, "icon");
    buttonGo = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "buttonGo"));
    if (engine::GameObject* go = WindowLayout::Node(root, "buttonGo")) {
        WindowLayout::SetText(WindowLayout::TextAt(*go, "text"), Game::Localize("go_to"));
    }
    WindowLayout::AddCloser(*this);
}

void Meta2AviaryOpeningWindow::Init(int aviaryId)
{
    if (BasicButton* go = buttonGo.Get()) {
        // The old subscription is dropped first, so a second Init leaves a single handler.
        _goClick.Dispose();
        go->onClick().Clear();
        // The handler holds a handle rather than this, so a click after the window has gone does
        // nothing.
        const engine::Handle<Meta2AviaryOpeningWindow> self(this);
        _goClick = go->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta2AviaryOpeningWindow* window = self.Get()) {
                window->Go();
            }
        });
    }
    if (engine::Image* picture = icon.Get()) {
        // The aviary's art carries the notice's words.
        const std::string path = ICON_PATH + std::to_string(aviaryId);
        // The path ends in the aviary's number: aviary 3 loads ICON_PATH followed by 3.
        IconPlacer::LoadOrStandIn(picture, path, IconStandIn::PortraitOf(AVIARY_OPENING_KIND, Game::Localize("meta2_aviary_opened"), path))
            .Done();
    }
}

void Meta2AviaryOpeningWindow::Go()
{
    // Rejected before the screens close, because Close would otherwise find it pending and resolve
    // it.
    if (_afterCloseEventPromise.IsPending()) {
        _afterCloseEventPromise.Reject(nullptr);
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    windows->CloseAllScreensPromise(CLOSE_TAG, false).Done([] {
        // Runs once the screens have closed, so it looks the game up afresh and uses nothing of
        // this window.
        if (Game* game = Game::Instance()) {
            game->GoToUserZoo().Done();
        }
    });
}

void Meta2AviaryOpeningWindow::Close()
{
    AbstractWindow::Close();
    if (_afterCloseEventPromise.IsPending()) {
        _afterCloseEventPromise.Resolve();
    }
}

void Meta2AviaryOpeningWindow::OnDestroy()
{
    _goClick.Dispose();
    AbstractWindow::OnDestroy();
}
