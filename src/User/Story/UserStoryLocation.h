#pragma once
// The player's story state of one area (its location). The story subsystem is
// not built yet: a location knows only its area.

class UserStoryLocation {
public:
    explicit UserStoryLocation(int areaId) : AreaId(areaId) {}
    virtual ~UserStoryLocation() = default;

    int AreaId;
};
