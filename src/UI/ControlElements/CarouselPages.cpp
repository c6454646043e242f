/*
 * Shows the panel whose index equals the page, hides the others and plays the navigation click; a
 * page outside the list hides them all.
 */
#include "UI/ControlElements/CarouselPages.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void CarouselPages::ShowOnly(
    const std::vector<engine::Handle<engine::GameObject>>& panels, int page, engine::RectTransform* panelParent)
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]) {
            panels[i]->SetActive(static_cast<int>(i) == page);
        }
    }
    // Follows the switch, so that the layout is measured with the new panel active.
    if (panelParent != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panelParent);
    }
    if (Game::Sound) {
        Game::Sound->PlaySoundClickNavi();
    }
}
