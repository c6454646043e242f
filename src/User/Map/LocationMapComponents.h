#pragma once
// The components every location map (a story island or the party map) adds
// when it is made, in their order; an island adds its beagle after them.

class UserMap;

void AddLocationMapComponents(UserMap& map);
