#pragma once
// The small panel under a player's row: go to that player's farm, zoo or
// estate. It goes as soon as a button is tapped, the pointer is pressed
// elsewhere or the map changes.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
} // namespace engine

class ButtonText;
class UserData;

class GoToFriendPanel : public engine::Component {
public:
    // The estate's map id of the visit.
    static constexpr int ESTATE_MAP_ID = 2000;

    engine::Handle<ButtonText> btnToFarm;
    engine::Handle<ButtonText> btnToZoo;
    engine::Handle<ButtonText> btnToEstate;
    engine::Handle<engine::Image> farmAlarm;
    engine::Handle<engine::Image> zooAlarm;
    engine::Handle<engine::Image> estateAlarm;

    GoToFriendPanel& Init(std::shared_ptr<UserData> user);
    // Destroys the panel.
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void WireButton(ButtonText* target, const char* labelKey, void (*go)(const UserData&));
    void ShowAlarms(const UserData& user);
    void ShowZooButton(const UserData& user);
    void WatchForLeaving();

    std::shared_ptr<UserData> _user;
    engine::CompositeDisposable _watches;
};
