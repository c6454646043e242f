/*
 * Opens a single help page through the windows controller and fills it with localised texts and
 * two pictures. OnAwake binds the template's named parts, and Init, run from the ScreenChange
 * callback, writes into them, so it relies on that binding. A part the template lacks is skipped.
 * The character's picture has a fixed path, while the help picture's path comes from the caller.
 */
#include "UI/Screens/Offers/BeagleHelpWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BeagleHelpWindow::Of(const std::string& helpPicture)
{
    if (WindowsController* windows = Game::Windows()) {
        Of(*windows, helpPicture);
    }
}

void BeagleHelpWindow::Of(WindowsController& windows, const std::string& helpPicture)
{
    // The callback holds the path by reference, so it may run only while this call is still on the
    // stack.
    windows.ScreenChange<BeagleHelpWindow>(
        false, [&helpPicture](BeagleHelpWindow& window) { window.Init(helpPicture); }, false);
}

void BeagleHelpWindow::OnAwake()
{
    title = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), "title");
    text = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), "text");
    pers = Utils::GetChildComponentByName<engine::Image>(GetGameObject(), "pers");
    image = Utils::GetChildComponentByName<engine::Image>(GetGameObject(), "image");
    TrainLayout::WireClose(*this, _clicks);
}

void BeagleHelpWindow::Init(const std::string& helpPicture)
{
    if (title) {
        title->SetText(Game::Localize("beagle_help_title"));
    }
    if (text) {
        text->SetText(Game::Localize("beagle_help_1"));
    }
    if (pers) {
        IconPlacer::LoadOrStandIn(pers.Get(), PERS_PATH,
            IconStandIn::PortraitOf(STAND_IN_KIND, Game::Localize("offer_title_beagle"), PERS_PATH))
            .Done();
    }
    if (image) {
        IconPlacer::LoadOrStandIn(image.Get(), helpPicture,
            IconStandIn::PortraitOf(STAND_IN_KIND, Game::Localize("beagle_reward_title"), helpPicture))
            .Done();
    }
}
