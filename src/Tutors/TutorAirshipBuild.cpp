/*
 * Fills in the shared two-stage building tutorial with the airship's values and finds the building
 * by its map object type.
 */
#include "Tutors/TutorAirshipBuild.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAirShip.h"

// Designated initializers must keep the order in which the struct declares its fields.
TutorAirshipBuild::TutorAirshipBuild()
    : TutorBuildingStages({.Stage1Flag = "airship_tut",
          .Stage2Flag = "",
          .PersOffset = {-3, 2},
          .CameraShift = 0.8f,
          .Bubble1 = "airship_tut_1",
          .Bubble2 = "airship_tut_2",
          .Windows = {"AirshipWindow", "AirshipBuyWindow"},
          .Referrer = "airship",
          .DisposeClosesHand = true})
{
}

MapObject* TutorAirshipBuild::FindBuilding(const MapBase& map) const { return map.GetByType<MapObjectAirShip>(); }
