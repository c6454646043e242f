/*
 * Chooses which incubator window a tap opens, from the animal in production down to an open
 * choice. showIncubatorWindow tries its sources in a fixed order and returns at the first that
 * fits, so moving a branch changes which animal wins. Windows are requested by name, with the
 * animal's id written into it where one is known.
 */
#include "Map/MapObjects/MapObjectZooIncubator.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <string>

namespace {

// The catalogue's zoo animal of `id`; none when unknown.
std::shared_ptr<ZooAnimalData> CatalogueZooAnimal(int id)
{
    return Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->Get(id) : nullptr;
}

void OpenIncubatorWindowOf(int animalId) { MapObjectWindows::Instance().Open("ZooIncubatorWindow.Of(" + std::to_string(animalId) + ")"); }

} // namespace

void MapObjectZooIncubator::CheckAlarm()
{
    if (UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive()) {
        StopStartAnim(MapObjectFeatures::Instance().CanGetRewardForProduceAnimal());
    }
}

void MapObjectZooIncubator::OnClick()
{
    // Selection happens on any map, while the base click and the window are kept to the home map.
    OnSelect();
    const MapBase* map = Container();
    if (map != nullptr && map->IsHome()) {
        MapObject::OnClick();
        showIncubatorWindow(nullptr);
    }
}

void MapObjectZooIncubator::showIncubatorWindow(const ZooAnimalType* animalType)
{
    MapObjectFeatures& features = MapObjectFeatures::Instance();
    if (animalType != nullptr) {
        MapObjectWindows::Instance().Open("ZooIncubatorChoiceWindow.Of(" + std::to_string(animalType->Id) + ")");
        return;
    }
    // Production time left outranks both the animal in the settings and a new one.
    if (features.ProductionTimeLeft() > 0) {
        OpenIncubatorWindowOf(features.ProducibleZooAnimal());
        return;
    }
    const int settingsAnimal = Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->ProducibleAnimalId() : 0;
    // Zero, also used when there are no settings, fails this test, and so does an id absent from
    // the catalogue; both fall through to the new animal.
    if (settingsAnimal >= 1 && CatalogueZooAnimal(settingsAnimal) != nullptr) {
        OpenIncubatorWindowOf(settingsAnimal);
        return;
    }
    const auto newAnimal = CatalogueZooAnimal(features.NewAnimalId());
    // A new animal is used while isChild holds for it; otherwise the choice window opens without
    // an id.
    if (features.NewAnimalId() >= 1 && newAnimal != nullptr && newAnimal->isChild()) {
        OpenIncubatorWindowOf(features.NewAnimalId());
        return;
    }
    MapObjectWindows::Instance().Open("ZooIncubatorChoiceWindow.Of");
}

void MapObjectZooIncubator::showNotAvailableWindow()
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenInfoWindow(*windows, "not_available", "zoo_production_unavailable", true, std::nullopt, true);
    }
}
