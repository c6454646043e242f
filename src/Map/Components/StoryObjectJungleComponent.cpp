/*
 * Turns taps and long presses on a story obstacle into the gather bubbles, a crush or the
 * low-energy window. A tap goes to the map's bubbles while the model has an energy count, and
 * otherwise straight to StartCrashJungle. That method checks the player's energy and hands the
 * story command controller a callback to OnEndCrash, which makes the energy request. Long presses
 * arrive through the map's touch controller, so the subscription lives from Create to Destroy.
 */
#include "Map/Components/StoryObjectJungleComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/Components/IMapJungleBubbles.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Static/Settings.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

namespace {

IMapJungleBubbles* JungleBubblesOf(MapBase* map)
{
    return map != nullptr ? map->GetMapComponent<IMapJungleBubbles>() : nullptr;
}

// A missing user or missing story energy counts as 0, which CanAffordCrush takes as too little.
int PlayerStoryEnergy()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->StoryEnergy != nullptr ? user->StoryEnergy->Energy() : 0;
}

} // namespace

void StoryObjectJungleComponent::Create()
{
    // The object's own map comes first and the game's current map stands in for it; with neither,
    // long presses are not followed.
    const MapBase* map = MapObjectAbstractComponent::Map() != nullptr ? MapObjectAbstractComponent::Map() : Game::Map();
    if (IsoBaseTouchController* touch = map != nullptr ? map->TouchController.Get() : nullptr) {
        // The event belongs to the whole map and names the pressed object, so OnLongClick has to
        // filter it. The handler holds a bare this and must be disposed of before the component
        // goes.
        _longClick = touch->OnObjectLongClickEvent.Subscribe([this](IsoObject* pressed) { OnLongClick(pressed); });
    }
    MapObjectStoryComponentAbstract::Create();
}

void StoryObjectJungleComponent::Destroy()
{
    _longClick.Dispose();
    MapObjectStoryComponentAbstract::Destroy();
}

bool StoryObjectJungleComponent::OnClick()
{
    if (!MapObjectStoryComponentAbstract::OnClick()) {
        return false;
    }
    const UserMapStoryObject* model = UserMapObject();
    IMapJungleBubbles* bubbles = JungleBubblesOf(Map());
    // An energy count of 0, or a map without bubbles, skips the choice and starts the crush
    // directly.
    if (model != nullptr && model->EnergyCount() > 0 && bubbles != nullptr) {
        bubbles->OnClickMapObject(*MapObject);
    } else {
        StartCrashJungle();
    }
    return true;
}

bool StoryObjectJungleComponent::OnSimulateClick()
{
    const UserMapStoryObject* model = UserMapObject();
    IMapJungleBubbles* bubbles = JungleBubblesOf(Map());
    // The same test as in OnClick, but here a failed test only reports false: a simulated tap does
    // not start a crush by itself.
    if (model == nullptr || model->EnergyCount() < 1 || bubbles == nullptr) {
        return false;
    }
    bubbles->KillBubbles();
    bubbles->AddPanelToObject(*MapObject, true);
    return true;
}

void StoryObjectJungleComponent::StartCrashJungle()
{
    const UserMapStoryObject* model = UserMapObject();
    // The call can also come from the bubbles, some time after the tap, so the model is checked
    // again here.
    if (model == nullptr || model->IsRemoved) {
        return;
    }
    if (CanAffordCrush()) {
        StoryCommandController* controller = CommandController();
        if (MapObjectStory* story = StoryMapObject(); story != nullptr && controller != nullptr) {
            controller->GoToAndCrush(*story, WhileAlive([this](int energy) { return OnEndCrash(energy); }));
        }
        // An affordable crush ends here even when no controller or story object was there to run
        // it, so the low-energy sound and window are kept for a real lack of energy.
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundLowEnergy();
    }
    if (const UserData* user = Game::User.get(); user != nullptr && user->StoryEnergy != nullptr) {
        user->StoryEnergy->OpenEnergyWindow(false);
    }
}

engine::Promise<void> StoryObjectJungleComponent::OnEndCrash(int energy)
{
    GameLogger::debug("jungle end crush");
    // The model is looked up again because it may have changed while the figure was on its way.
    // The request carries the opened cell at the player, and the returned promise is resolved at
    // once without waiting for an answer.
    UserMapStoryObject* model = UserMapObject();
    auto* energyComponent = model != nullptr ? model->GetUserMapComponent<UserMapObjectEnergyComponent>() : nullptr;
    if (energyComponent != nullptr && PersComponent() != nullptr) {
        const IsoCell at = PlayerOpenedPoint(Map());
        energyComponent->AddEnergyRequest(energy, true, at.x, at.y, nullptr, nullptr);
    }
    return engine::Promise<void>::Resolved();
}

// With the full-remove setting a crush must clear the object in one go.
bool StoryObjectJungleComponent::CanAffordCrush() const
{
    // With 3 energy and 5 clicks left, the full-remove setting makes this false, since 3 >= 5
    // fails; without the setting any energy above 0 is enough. The model is used unchecked below,
    // so the caller must have tested it, as StartCrashJungle does.
    const int energy = PlayerStoryEnergy();
    if (energy <= 0) {
        return false;
    }
    const ::Settings* settings = Game::Settings();
    return settings == nullptr || !settings->STORY_ENERGY_FULL_REMOVE || energy >= UserMapObject()->GetClickCountLeft();
}

void StoryObjectJungleComponent::OnLongClick(IsoObject* pressed)
{
    if (pressed != MapObject || StoryMapObject() == nullptr) {
        return;
    }
    const UserMapStoryObject* model = UserMapObject();
    // An object that drops nothing has nothing to show, so no bubble opens.
    if (model == nullptr || model->OutItems().empty()) {
        return;
    }
    // A panel already closing is left to finish; one still open is closed before its handle is
    // overwritten below.
    if (UiPanelBase* previous = lastUiPanelBase.Get(); previous != nullptr && !previous->IsClosing()) {
        previous->Close();
    }
    lastUiPanelBase = MapObjectPanels::Instance().SpawnConcretePanel(
        *MapObject, ConcretePanelType::BubbleStoryItemInfo, FloatingPanelsManager::CONCRETE_HEIGHT);
}
