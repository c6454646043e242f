#include "UI/Screens/Story/StoryNotAvailableScreen.h"

#include "Game.h"
#include "Map/Components/INotAvailableStoryWindow.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <utility>

namespace {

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
    ButtonTextIcon* button = Button();
    if (button == nullptr) {
        return;
    }
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    button->SetText(Utils::Localize(showAction ? "show" : "ok"));
    button->onClick().Clear();
    button->onClick().Subscribe([this, show = std::move(showAction)](const engine::Unit&) {
        // The action may open another screen, so it runs after this one is gone from the stack.
        const ShowAction then = show;
        Close();
        if (then) {
            then();
        }
    });
}
