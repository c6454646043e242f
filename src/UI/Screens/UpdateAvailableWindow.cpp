/*
 * Opens a window through the window controller and fills it by looking its nodes up by path under
 * the root. Of hands the flag to Init, which wires the two buttons, writes the localised texts and
 * requests the background picture. Each node, component and service is checked before use, so a
 * layout that lacks one loses only that piece.
 */
#include "UI/Screens/UpdateAvailableWindow.h"

#include "Game.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

UpdateAvailableWindow* UpdateAvailableWindow::Of(bool needCloseBtn)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The flag is captured by value, so the callback does not depend on this call's parameter.
    return windows->ScreenChange<UpdateAvailableWindow>(
        false, [needCloseBtn](UpdateAvailableWindow& window) { window.Init(needCloseBtn); });
}

void UpdateAvailableWindow::Init(bool needCloseBtn)
{
    NeedCloseBtn = needCloseBtn;
    const engine::GameObject& root = GetGameObject();
    if (engine::GameObject* close = root.Find("Content/Panel/closeButton")) {
        close->SetActive(needCloseBtn);
        // The handler is added even when the button was just hidden; with needCloseBtn false the
        // node is inactive.
        if (auto* button = close->GetComponent<engine::Button>()) {
            button->OnClick().Subscribe([this](engine::Unit) { Close(); });
        }
    }
    // The template's dark back has no closer: a tap outside never closes this window.
    if (engine::GameObject* update = root.Find("Content/Panel/updateButton")) {
        WindowLayout::SetText(WindowLayout::TextAt(*update, "text"), Game::Localize("update_button"));
        if (auto* button = update->GetComponent<engine::Button>()) {
            // Game::Mobile is read at the click, not here, so this handler captures nothing.
            button->OnClick().Subscribe([](engine::Unit) {
                if (Game::Mobile != nullptr) {
                    Game::Mobile->GoToStore();
                }
            });
        }
    }
    WindowLayout::SetText(WindowLayout::TextAt(GetGameObject(), "title"), Game::Localize("update_title"));
    WindowLayout::SetText(WindowLayout::TextAt(GetGameObject(), "desc"), Game::Localize("update_desc"));
    engine::GameObject* image = root.Find("Content/Panel/image");
    if (auto* picture = image != nullptr ? image->GetComponent<engine::Image>() : nullptr) {
        IconPlacer::LoadFromAssets(picture, std::string(BACKGROUND), false).Done();
    }
}
