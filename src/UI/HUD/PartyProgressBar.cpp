/*
 * Keeps a star count of its own beside the premium pass and writes it with the next threshold.
 * OnMapLoaded seeds lastCount from the pass, AddStars raises it, and both redraw through
 * UpdateProgress. The two static lookups let other code reach the bar and its panel through the
 * HUD.
 */
#include "UI/HUD/PartyProgressBar.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/OffersController.h"
#include "User/Map/UserMap.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

engine::GameObject* PartyProgressBar::PanelOfHud()
{
    const ::HUD* hud = Game::HUD.Get();
    const HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    return content != nullptr ? content->partyHUD.Get() : nullptr;
}

PartyProgressBar* PartyProgressBar::OfHud()
{
    engine::GameObject* panel = PanelOfHud();
    const PartyHUD* party = panel != nullptr ? panel->GetComponent<PartyHUD>() : nullptr;
    return party != nullptr ? party->PartyProgress.Get() : nullptr;
}

void PartyProgressBar::Start()
{
    if (Game::MapLoader == nullptr) {
        return;
    }
    // Subscribing comes before the check of the current map. Handling the same map twice does no
    // harm, since OnMapLoaded sets the count and does not add to it.
    _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& map) { OnMapLoaded(map); });
    // The party panel shows only on the party map, so the bar may start after that map has loaded.
    if (const MapBase* current = Game::MapLoader->Current()) {
        OnMapLoaded(current->UserMap());
    }
}

void PartyProgressBar::OnDestroy() { _mapLoaded.Dispose(); }

void PartyProgressBar::OnMapLoaded(const UserMap& map)
{
    if (!map.Area().IsParty()) {
        return;
    }
    Party = OffersController::GetStoryOfferParty();
    // A party without a pass leaves the count and the text untouched.
    if (Party == nullptr || Party->BattlePass == nullptr) {
        return;
    }
    lastCount = Party->BattlePass->Stars.Value();
    UpdateProgress();
}

// The threshold is asked for again with the new count: at 7 stars with the next threshold at 10,
// two more turn "7/10" into "9/10". The count grows even when there is no text to draw it in.
void PartyProgressBar::AddStars(int added)
{
    lastCount += added;
    UpdateProgress();
}

void PartyProgressBar::UpdateProgress()
{
    if (count && Party != nullptr && Party->BattlePass != nullptr) {
        count->SetText(std::to_string(lastCount) + "/" + std::to_string(Party->BattlePass->NextStarCount(lastCount)));
    }
}
