/*
 * Opens a window about a locked room and guarantees that the caller's action is run even if the
 * window cannot open. Both Of overloads run the action themselves on failure; on success Init
 * stores it in OnHide, and Close takes it out and runs it. The texts and picture are read from the
 * room item during Init, and the item itself is not kept.
 */
#include "UI/Screens/Estate/EstateNeedLevelWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <utility>

EstateNeedLevelWindow* EstateNeedLevelWindow::Of(const EstateRoomSelectorItem& item, std::function<void()> onHide)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        if (onHide) {
            onHide();
        }
        return nullptr;
    }
    return Of(*windows, item, std::move(onHide));
}

EstateNeedLevelWindow* EstateNeedLevelWindow::Of(
    WindowsController& windows, const EstateRoomSelectorItem& item, std::function<void()> onHide)
{
    // No initialiser is passed, because onHide has to stay here until the window is known to
    // exist: moved into one, it could not be run after a refusal.
    EstateNeedLevelWindow* window = windows.ScreenChange<EstateNeedLevelWindow>(false, nullptr, true);
    if (window == nullptr) {
        if (onHide) {
            onHide();
        }
        return nullptr;
    }
    window->Init(item, std::move(onHide));
    return window;
}

void EstateNeedLevelWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = WindowLayout::TextAt(root, "titleText");
    locationNameText = WindowLayout::TextAt(root, "locationNameText");
    descText = WindowLayout::TextAt(root, "descText");
    buttonText = WindowLayout::TextAt(root, "buttonText");
    Image = WindowLayout::ImageAt(root, "Image");
    if (BasicButton* ok = WindowLayout::BasicButtonAt(root, "button")) {
        ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
    WindowLayout::AddCloser(*this);
}

void EstateNeedLevelWindow::Init(const EstateRoomSelectorItem& item, std::function<void()> onHide)
{
    OnHide = std::move(onHide);
    WindowLayout::SetText(titleText, item.LockTitle());
    WindowLayout::SetText(descText, item.LockDesription());
    WindowLayout::SetText(locationNameText, item.LocationName());
    WindowLayout::SetText(buttonText, Utils::Localize(OK_KEY));
    // Without the room's art its tile carries the room's name.
    IconPlacer::LoadOrStandIn(Image.Get(), item.LockImagePath(),
        IconStandIn::PortraitOf(EstateRoomSelectorItem::STAND_IN_KIND, item.LocationName(), item.LockImagePath()))
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

void EstateNeedLevelWindow::Close()
{
    // Only the close that ends the window runs the action: a refused close or a second one runs nothing.
    const bool closing = !WasClose() && CanClose.Value();
    // The flag above is taken before this call, since afterwards WasClose could no longer tell a
    // first close from a repeated one.
    AbstractWindow::Close();
    if (!closing) {
        return;
    }
    // OnHide is emptied before the action runs, so an action that calls Close again finds nothing
    // to repeat. An empty action is skipped.
    if (std::function<void()> onHide = std::exchange(OnHide, nullptr)) {
        onHide();
    }
}
