/*
 * Fills the inherited offer window with a "not available" message and wires its single button. Map
 * code reaches it through the small adapter that Opener returns, which passes the button's action
 * to the windows controller extension. Init treats an empty action as a plain acknowledgement, and
 * otherwise closes the screen before running the action.
 */
#include "UI/Screens/Story/StoryNotAvailableScreen.h"

#include "Game.h"
#include "Map/Components/INotAvailableStoryWindow.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* NOT_AVAILABLE_PICTURE = "img/story/story_not_available";
constexpr std::string_view NOT_AVAILABLE_STAND_IN_KIND = "story";

// Keeps no state: the controller is looked up at the moment of opening, so the object can be made
// before there is one. Without a controller the request is dropped and onButton is not called.
class StoryNotAvailableOpener : public INotAvailableStoryWindow {
public:
    void OpenNotAvailableStoryWindow(std::function<void()> onButton) override
    {
        if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::OpenNotAvailableStoryWindow(*windows, std::move(onButton));
        }
    }
};

} // namespace

std::shared_ptr<INotAvailableStoryWindow> StoryNotAvailableScreen::Opener()
{
    return std::make_shared<StoryNotAvailableOpener>();
}

void StoryNotAvailableScreen::Init(ShowAction showAction)
{
    SetTitle(Utils::Localize("story_not_available_title"));
    SetDescription(Utils::Localize("story_not_available_desc"));
    if (engine::Image* picture = Img()) {
        // The title says it already: without the art a padlock stands in.
        IconPlacer::LoadOrStandIn(picture, NOT_AVAILABLE_PICTURE, IconStandIn::LockOf(NOT_AVAILABLE_STAND_IN_KIND)).Done();
    }
    ButtonTextIcon* button = Button();
    // Title, description and picture are already set by now, so a layout without the button still
    // shows the message.
    if (button == nullptr) {
        return;
    }
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    // The label tests showAction here, before the subscription below moves it away and leaves it
    // unspecified.
    button->SetText(Utils::Localize(showAction ? "show" : "ok"));
    button->onClick().Clear();
    button->onClick().Subscribe([this, show = std::move(showAction)](const engine::Unit&) {
        // The action may open another screen, so it runs after this one is gone from the stack.
        const ShowAction then = show;
        // The action was copied to a local first, so it survives even if closing destroys this
        // handler and its captures.
        Close();
        if (then) {
            then();
        }
    });
}
