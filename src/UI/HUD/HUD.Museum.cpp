// The museum's celebration of found parts lives on the content, over its widgets.

#include "UI/HUD/HUD.h"

#include "Game.h"
#include "UI/Screens/Museum/MuseumColletionItemsHud.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <optional>

void HUD::InitMuseumCollectionItemsHud()
{
    const std::optional<engine::Template> panel =
        WindowTemplates::Load("HUD/MuseumColletionItemsHud", [](engine::GameObject& root) { MuseumColletionItemsHud::Attach(root); });
    // A template that cannot be loaded means no celebration panel, and the rest of the HUD is
    // still built.
    if (!panel) {
        return;
    }
    // Parented to the content, the panel is destroyed along with it, so a rebuild of the HUD makes
    // a new one.
    engine::GameObject& root = panel->Instantiate(&Content->GetGameObject());
    if (auto* hud = root.GetComponent<MuseumColletionItemsHud>()) {
        hud->Init(Game::Windows());
    }
}
