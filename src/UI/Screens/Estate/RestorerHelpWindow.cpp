/*
 * Opens a help window whose button leads to the estate postman on the home map. Of asks the
 * windows controller for the window and hands the opener to Init, which fills the text and shows
 * the button only if a postman is found. A tap runs GoToPostman, which focuses him and closes the
 * opener and then this window.
 */
#include "UI/Screens/Estate/RestorerHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string_view>

namespace {

// Null when the current map is not the home map or when it holds no postman.
MapObjectEstatePostman* CurrentEstatePostman()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->MapObjectEstatePostman.Get() : nullptr;
}

constexpr std::string_view POSTMAN_KIND = "character";
constexpr const char* POSTMAN_NAME_KEY = "pers_postman_estate";
constexpr const char* POSTMAN_CODE = "postman";

// The button leads to the postman, so its picture is his.
void ShowPostmanOn(engine::Image* icon)
{
    // A sprite already on the icon is kept, so the portrait is built only for an empty one.
    if (icon != nullptr && !icon->GetSprite()) {
        icon->SetSprite(IconStandIn::PortraitOf(POSTMAN_KIND, Utils::Localize(POSTMAN_NAME_KEY), POSTMAN_CODE));
        icon->SetPreserveAspect(true);
    }
}

} // namespace

RestorerHelpWindow* RestorerHelpWindow::Of(AbstractWindow* openedFrom)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, openedFrom) : nullptr;
}

RestorerHelpWindow* RestorerHelpWindow::Of(WindowsController& windows, AbstractWindow* openedFrom)
{
    auto* window = windows.ScreenChange<RestorerHelpWindow>(false, nullptr, false);
    if (window != nullptr) {
        window->Init(openedFrom);
    }
    return window;
}

void RestorerHelpWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    desc = WindowLayout::TextAt(root, "desc");
    btn = WindowLayout::IconButtonAt(root, "btn");
    WindowLayout::AddCloser(*this);
}

void RestorerHelpWindow::Init(AbstractWindow* openedFrom)
{
    _openedFrom = openedFrom;
    WindowLayout::SetText(desc, Utils::Localize("restorer_help_window_desc"));
    if (ButtonTextIcon* button = btn.Get()) {
        const bool toPostman = CurrentEstatePostman() != nullptr;
        button->GetGameObject().SetActive(toPostman);
        if (toPostman) {
            button->SetText(Utils::Localize("go_to"));
            ShowPostmanOn(button->Icon());
            // Init may run again on the same window; clearing first leaves one handler, so one tap
            // acts once.
            button->onClick().Clear();
            engine::Handle<RestorerHelpWindow> self(this);
            button->onClick().Subscribe([self](engine::Unit) {
                if (self) {
                    self->GoToPostman();
                }
            });
        }
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void RestorerHelpWindow::GoToPostman()
{
    // Looked up again at the tap, since the postman found in Init may be gone by then. Both
    // windows close even if he is, and a failed focus is ignored.
    if (MapObjectEstatePostman* postman = CurrentEstatePostman()) {
        postman->GetFocused(0.3f).Done([] {}, [](const std::exception_ptr&) {});
    }
    // Held by handle, so an opener that has already gone away, or was null, is skipped.
    if (AbstractWindow* from = _openedFrom.Get()) {
        from->Close();
    }
    Close();
}

void RestorerHelpWindow::Close()
{
    AbstractWindow::Close();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}
