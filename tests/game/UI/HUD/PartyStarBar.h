/*
 * Builds a small object tree by hand, with HUD over Content over partyHUD over PartyProgress, and
 * links the components to one another in place of a loaded layout. The returned bar is a reference
 * into that tree, so it can be used only while the tree lives. Game::HUD is assigned last, once
 * the links are set, and stays set until the caller clears it.
 */
#pragma once
// A HUD with its party panel's star bar and the top layer that stars and
// dishes fly over, installed as the game's HUD.

#include "Game.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/HUD/PartyProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace test {

inline PartyProgressBar& InstallPartyStarBar()
{
    engine::GameObject& hudObject = engine::GameObject::Create("HUD");
    engine::RectTransform::Ensure(hudObject);
    auto& hud = hudObject.AddComponent<HUD>();
    auto& content = engine::GameObject::Create("Content", &hudObject).AddComponent<HudContent>();
    hud.Content = &content;
    hud.hudTopLayer = &engine::GameObject::Create("TopLayer", &hudObject);
    // The drop targets keep a top layer pointer of their own, so the HUD's layer has to be handed
    // to them as well.
    hud.DropController().Targets().hudTopLayer = hud.hudTopLayer;
    engine::GameObject& panel = engine::GameObject::Create("partyHUD", &content.GetGameObject());
    content.partyHUD = &panel;
    engine::GameObject& barObject = engine::GameObject::Create("PartyProgress", &panel);
    auto& bar = barObject.AddComponent<PartyProgressBar>();
    bar.count = &engine::GameObject::Create("count", &barObject).AddComponent<engine::Text>();
    bar.DropTarget = &barObject.GetTransform();
    panel.AddComponent<PartyHUD>().PartyProgress = &bar;
    Game::HUD = &hud;
    return bar;
}

} // namespace test
