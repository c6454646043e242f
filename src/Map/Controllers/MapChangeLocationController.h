#pragma once
// Takes the player to the map of an area: a story island, an estate, the farm
// or the zoo, each after the availability check it needs; the check explains
// a refusal itself. Area ids of no such map do nothing.

class UserData;

class MapChangeLocationController {
public:
    // A null user means the current player.
    static void GoToLocation(int areaId, const UserData* user);
};
