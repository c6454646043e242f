#include "UI/Screens/Offers/BeagleHelpWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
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
    windows.ScreenChange<BeagleHelpWindow>(
        false, [&helpPicture](BeagleHelpWindow& window) { window.Init(helpPicture); }, false);
}

void BeagleHelpWindow::OnAwake()
{
    text = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), "text");
    pers = Utils::GetChildComponentByName<engine::Image>(GetGameObject(), "pers");
    image = Utils::GetChildComponentByName<engine::Image>(GetGameObject(), "image");
}

void BeagleHelpWindow::Init(const std::string& helpPicture)
{
    if (text) {
        text->SetText(Game::Localize("beagle_help_1"));
    }
    if (pers) {
        IconPlacer::LoadFromAssets(pers.Get(), PERS_PATH).Done();
    }
    if (image) {
        IconPlacer::LoadFromAssets(image.Get(), helpPicture).Done();
    }
}
