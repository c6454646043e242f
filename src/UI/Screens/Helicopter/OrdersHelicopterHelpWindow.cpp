/*
 * Opens the helicopter help and fills it with a text and two pictures. Of asks the windows
 * controller for the screen and passes it Init, which relies on the handles OnAwake binds.
 */
#include "UI/Screens/Helicopter/OrdersHelicopterHelpWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view HELICOPTER_HELP_KIND = "helicopter";

} // namespace

engine::Promise<OrdersHelicopterHelpWindow*> OrdersHelicopterHelpWindow::Of()
{
    WindowsController* windows = Game::Windows();
    // Without a controller the promise is already resolved with null, so the caller's continuation
    // has to check the window it gets.
    return windows != nullptr ? Of(*windows) : engine::Promise<OrdersHelicopterHelpWindow*>::Resolved(nullptr);
}

engine::Promise<OrdersHelicopterHelpWindow*> OrdersHelicopterHelpWindow::Of(WindowsController& windows)
{
    return windows.ScreenChangeAsync<OrdersHelicopterHelpWindow>(
        false,
        [](OrdersHelicopterHelpWindow& window) {
            // Init only starts the picture loads, so the promise returned here is resolved without
            // waiting for them.
            window.Init();
            return engine::Promise<void>::Resolved();
        },
        false);
}

void OrdersHelicopterHelpWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    text = TrainLayout::Text(root, "text");
    pers = TrainLayout::Image(root, "pers");
    image = TrainLayout::Image(root, "image");
    // The shade gets its button at run time; a layout without that node leaves just the closer
    // added below.
    if (engine::GameObject* shade = TrainLayout::Node(root, "UIBlock")) {
        _clicks.Add(shade->AddComponent<BasicButton>().onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
    // A click outside is no way out a player can see; the cross is.
    WindowLayout::AddCloser(*this);
}

void OrdersHelicopterHelpWindow::Init()
{
    if (text) {
        text->SetText(Utils::Localize("orders_helicopter_help_1"));
    }
    // Without their art the pilot shows his name and the page's picture the
    // picture sign, so the help never reads as an empty page.
    if (pers) {
        // PATH is a plain character pointer, so it is made a string before joining, which gives
        // img/orders_estate/help/pers.
        IconPlacer::LoadOrStandIn(pers.Get(), std::string(PATH) + "/pers",
            IconStandIn::PortraitOf(HELICOPTER_HELP_KIND, Utils::Localize("orders_helicopter_help_pilot"), "pers"))
            .Done();
    }
    if (image) {
        IconPlacer::LoadOrStandIn(image.Get(), std::string(PATH) + "/help_1_1",
            IconStandIn::IllustrationOf(HELICOPTER_HELP_KIND))
            .Done();
    }
}

void OrdersHelicopterHelpWindow::OnDestroy()
{
    // The shade's handler holds a bare this and is dropped before the base class tears down.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
