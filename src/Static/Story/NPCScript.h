#pragma once
// One behaviour script of a location's characters. The story subsystem gives
// it its commands; the map model only finds scripts by id.

class NPCScript {
public:
    explicit NPCScript(int id) : Id(id) {}
    virtual ~NPCScript() = default;

    int Id;
};
