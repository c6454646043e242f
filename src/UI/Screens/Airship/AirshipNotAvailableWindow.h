/*
 * Declares a window that is opened through static functions, one for callers that need no result
 * and one that returns a promise of the window. The window shares ownership of the map object it
 * was opened for, while its scene parts are held through handles.
 */
#pragma once
// Tells that the airship opens at a player level and shows what it brings.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserMapObject;
class WindowsController;

class AirshipNotAvailableWindow : public AbstractWindow {
public:
    static void Of(const std::shared_ptr<UserMapObject>& userMapObject);
    static engine::Promise<AirshipNotAvailableWindow*> Of(WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject);

    // Ends the button subscription together with the window, so the callback does not stay
    // registered on the button.
    ~AirshipNotAvailableWindow() override { _click.Dispose(); }

    void Init(const std::shared_ptr<UserMapObject>& userMapObject);
    void DrawItems();
    std::string ClassName() const override { return "AirshipNotAvailableWindow"; }

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Image> head;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> bubbleText;
    engine::Handle<engine::Text> listText;
    engine::Handle<ButtonTextIcon> okButton;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> itemsViewport;

protected:
    void OnAwake() override;

private:
    // Kept after Init because DrawItems takes no argument and reads the entity from here. It may
    // be null, in which case a null entity is passed on.
    std::shared_ptr<UserMapObject> _userMapObject;
    engine::Disposable _click;
};
