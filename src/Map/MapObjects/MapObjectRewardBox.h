#pragma once
// A box on the home farm that gives its reward when tapped and disappears:
// the server opens it ("objreward"), the answer's drop is shown, and the box
// leaves the owner's map. A refused answer leaves the box where it is.

#include "Map/MapObject.h"

#include <memory>

class BaseApiResponse;

class MapObjectRewardBox : public MapObject {
public:
    void OnClick() override;
    void ShowRewardWindow(const BaseApiResponse& response) const;
    void RemoveMe();

private:
    void OnReward(const std::shared_ptr<BaseApiResponse>& response);
};
