#pragma once
// Takes the player to the map of an area. The availability checks that each
// kind of map asks for come with the guiding controllers; until then it loads
// the player's map of that area, and a refusal is logged.

class UserData;

class MapChangeLocationController {
public:
    // A null user means the current player.
    static void GoToLocation(int areaId, const UserData* user);
};
