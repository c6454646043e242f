/*
 * Shows a localized notice with a title, a text, a picture and one button that closes it. Of opens
 * the window through the windows controller, whose callback runs Init on the nodes that OnAwake
 * has bound by name, so OnAwake must come before Init. The caller gets the window's close promise,
 * or one already resolved when no window could be opened, and can chain on either in the same way.
 */
#include "UI/Screens/Zoo/ZooAttractionUnavailableWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Promise<void> ZooAttractionUnavailableWindow::Of()
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<ZooAttractionUnavailableWindow>(false, [](ZooAttractionUnavailableWindow& opened) { opened.Init(); })
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void ZooAttractionUnavailableWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Btn = WindowLayout::ButtonAt(root, "Btn");
    Back = WindowLayout::ImageAt(root, "Back");
    Descr = WindowLayout::TextAt(root, "Descr");
    WindowLayout::AddCloser(*this);
}

void ZooAttractionUnavailableWindow::Init()
{
    WindowLayout::SetText(Title, Game::Localize("attraction_unavailable_title"));
    WindowLayout::SetText(Descr, Game::Localize("attraction_unavailable_desc"));
    if (Back.IsAlive()) {
        // Without its art the notice still shows a picture: a tile with a question mark.
        IconPlacer::LoadOrStandIn(Back.Get(), "img/zoo/unavailable_attraction", IconStandIn::PortraitOf("zoo_attraction_back", "", ""))
            .Done();
    }
    if (ButtonText* button = Btn.Get()) {
        button->SetText(Game::Localize("ok"));
        // Old handlers are dropped first, so a repeated Init leaves one subscription and a click
        // calls Close once.
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}
