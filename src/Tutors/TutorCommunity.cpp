/*
 * Configures the shared two-stage building tutorial for the community building: fixed flags,
 * offsets, text keys and window name go to TutorBuildingStages, and FindBuilding picks the
 * MapObjectCommunity by its type.
 */
#include "Tutors/TutorCommunity.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectCommunity.h"

TutorCommunity::TutorCommunity()
    : TutorBuildingStages({.Stage1Flag = "tutor_community",
          .Stage2Flag = "tutor_community2",
          .PersOffset = {-2, -4},
          .CameraShift = 0.8f,
          .Bubble1 = "tutor_community_text",
          .Bubble2 = "tutor_community2_text",
          .Windows = {"CommunityWindow"},
          .Referrer = "community",
          .DisposeClosesHand = false})
{
}

MapObject* TutorCommunity::FindBuilding(const MapBase& map) const { return map.GetByType<MapObjectCommunity>(); }
