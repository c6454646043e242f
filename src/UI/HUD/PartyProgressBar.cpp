#include "UI/HUD/PartyProgressBar.h"

#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyHUD.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

PartyProgressBar* PartyProgressBar::OfHud()
{
    const ::HUD* hud = Game::HUD.Get();
    const HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    engine::GameObject* panel = content != nullptr ? content->partyHUD.Get() : nullptr;
    const PartyHUD* party = panel != nullptr ? panel->GetComponent<PartyHUD>() : nullptr;
    return party != nullptr ? party->PartyProgress.Get() : nullptr;
}

void PartyProgressBar::AddStars(int count)
{
    lastCount += count;
    UpdateProgress();
}

void PartyProgressBar::UpdateProgress()
{
    if (count) {
        count->SetText(std::to_string(lastCount));
    }
}
