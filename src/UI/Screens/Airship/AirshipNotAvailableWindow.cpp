/*
 * Opens a window that explains the level requirement and lists items taken from a map object's
 * entity. Control enters through one of the Of overloads: the short one finds the global window
 * controller and forwards to the other, which asks that controller for the window and passes a
 * callback that runs Init. OnAwake binds the layout handles, and Init relies on them when it fills
 * texts, images and the button. Init ends by drawing the list from the map object it has just
 * stored.
 */
#include "UI/Screens/Airship/AirshipNotAvailableWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipItemsList.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AirshipNotAvailableWindow::Of(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (WindowsController* windows = Game::Windows()) {
        // Nobody receives the window from this overload, so the promise is finished here with Done
        // instead of being returned.
        Of(*windows, userMapObject).Done();
    } else {
        GameLogger::warning("[AirshipNotAvailableWindow] The window did not open");
    }
}

engine::Promise<AirshipNotAvailableWindow*> AirshipNotAvailableWindow::Of(
    WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject)
{
    // The lambda captures the shared pointer by value, so the map object stays alive until the
    // callback has run, even if the caller lets go of it. Init finishes synchronously, which is
    // why an already resolved promise is enough.
    return windows.ScreenChangeAsync<AirshipNotAvailableWindow>(
        false,
        [userMapObject](AirshipNotAvailableWindow& window) {
            window.Init(userMapObject);
            return engine::Promise<void>::Resolved();
        },
        true, true);
}

void AirshipNotAvailableWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    head = WindowLayout::ImageAt(root, "head");
    title = WindowLayout::TextAt(root, "title");
    bubbleText = WindowLayout::TextAt(root, "bubbleText");
    listText = WindowLayout::TextAt(root, "listText");
    okButton = WindowLayout::IconButtonAt(root, "okButton");
    itemTemplate = WindowLayout::Node(root, "itemTemplate");
    itemsViewport = WindowLayout::Node(root, "itemsViewport");
    WindowLayout::AddCloser(*this);
}

void AirshipNotAvailableWindow::Init(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (_backImage) {
        AirshipWindow::LoadAirship(_backImage.Get(), std::string(AirshipWindow::IMG_PATH) + "airship_img");
    }
    _userMapObject = userMapObject;
    // Falls back to 0 when the static data or its settings are absent, so the window still opens
    // and the description is given "0" as its level.
    const int level = Game::Static != nullptr && Game::Static->Settings != nullptr ? Game::Static->Settings->LEVEL_NEED_AIRSHIP : 0;
    WindowLayout::SetText(title, Utils::Localize("airship_not_available_title"));
    WindowLayout::SetText(bubbleText, Utils::Localize("airship_not_available_desc", {std::to_string(level)}));
    WindowLayout::SetText(listText, Utils::Localize("airship_not_available_desc2"));
    if (ButtonTextIcon* ok = okButton.Get()) {
        ok->SetText(Utils::Localize("ok"));
        // The earlier subscription is dropped first, so running Init twice still leaves one close
        // handler on the button.
        _click.Dispose();
        engine::Handle<AirshipNotAvailableWindow> self(this);
        // The callback holds a handle instead of this, so a click that arrives after the window is
        // destroyed finds null and does nothing.
        _click = ok->onClick().Subscribe([self](const engine::Unit&) {
            if (AirshipNotAvailableWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
    if (head) {
        AirshipWindow::LoadPilot(head.Get(), AirshipWindow::CHARACTER_HEAD_PATH);
    }
    DrawItems();
}

void AirshipNotAvailableWindow::DrawItems()
{
    AirshipItemsList::Draw(_userMapObject != nullptr ? _userMapObject->Entity : nullptr, itemTemplate.Get(), itemsViewport.Get());
}
