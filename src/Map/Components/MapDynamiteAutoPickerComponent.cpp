/*
 * A repeating timer looks up the map's editor and the player's bomb count afresh on each tick, and
 * acts only when the editor is a StoryDynamiteController and a bomb is held.
 */
#include "Map/Components/MapDynamiteAutoPickerComponent.h"

#include "Game.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/core/FrameStreams.h"

namespace {

int HeldIslandBombs()
{
    // Counts as zero while the static data, its item table or the bomb item is absent, so an early
    // tick does nothing.
    const auto bomb = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->IslandBomb() : nullptr;
    return bomb != nullptr ? bomb->UserAmountFromAreaAndMain() : 0;
}

} // namespace

void MapDynamiteAutoPickerComponent::Create()
{
    MapAbstractComponent::Create();
    // The map destroys its components when its scene object goes, which ends the timer.
    _timer = engine::FrameStreams::Interval(PERIOD, [this] { OnTimer(); });
}

void MapDynamiteAutoPickerComponent::Destroy()
{
    // The timer's callback uses this, so it stops before the base teardown.
    _timer.Dispose();
    MapAbstractComponent::Destroy();
}

void MapDynamiteAutoPickerComponent::OnTimer()
{
    auto* dynamite = Map != nullptr ? dynamic_cast<StoryDynamiteController*>(Map->Editor.get()) : nullptr;
    if (dynamite == nullptr || HeldIslandBombs() < 1) {
        return;
    }
    dynamite->PlaceDynamite();
    dynamite->Commit();
}
