#pragma once
// An action that works on a map object picked in the story editor. The
// members are the action base's own: ObjectId and MapObject.

class IObjectAction {
public:
    virtual ~IObjectAction() = default;
};
