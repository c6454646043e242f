#pragma once
// A HUD under the canvas whose floating texts float up by 50 and are counted
// in `made`; it becomes the game's HUD until the caller clears it.

#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/Utils/FloatingText.h"

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

inline void InstallFloatingTextHud(engine::GameObject& canvas, int& made)
{
    engine::GameObject& hudObject = engine::GameObject::Create("HUD", &canvas);
    engine::RectTransform::Ensure(hudObject);
    auto& hud = hudObject.AddComponent<HUD>();
    auto& content = engine::GameObject::Create("Content", &hudObject).AddComponent<HudContent>();
    content.floatingText = engine::Template("FloatingText", [&made](engine::GameObject& root) {
        ++made;
        auto& floating = root.AddComponent<FloatingText>();
        floating.text = &root.AddComponent<engine::Text>();
        floating.text->SetRaycastTarget(false);
        floating.moveTargetVector = {0, 50, 0};
    });
    hud.Content = &content;
    hud.hudTopLayer = &engine::GameObject::Create("TopLayer", &hudObject);
    Game::HUD = &hud;
}
