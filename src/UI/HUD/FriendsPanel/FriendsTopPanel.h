#pragma once
// The bar over another player's map: the owner's avatar and name, the ways to
// the owner's farm, zoo and estate, adding or removing the owner as a
// neighbour, and inviting the owner into the player's community. It follows
// every loaded map and hides on the player's own.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
} // namespace engine

class BasicButton;
class Game;
class UserData;
class UserMap;
class UserView;

class FriendsTopPanel : public engine::Component {
public:
    engine::Handle<::UserView> userView;
    engine::Handle<BasicButton> btnHome;
    engine::Handle<BasicButton> btnZoo;
    engine::Handle<BasicButton> btnAddToCommunity;
    engine::Handle<BasicButton> btnSubscribe;
    engine::Handle<BasicButton> btnUnsubscribe;
    engine::Handle<BasicButton> btnToEstate;
    engine::Handle<engine::Image> farmAlarm;
    engine::Handle<engine::Image> zooAlarm;
    engine::Handle<engine::Image> estateAlarm;
    // The player map shown.
    const ::UserMap* UserMap = nullptr;

    void Init();
    void OnUpdate(const ::UserMap* map);
    void GoToHome();
    void GoToZoo();
    void GoToEstate();
    void OnSubscribe();
    void OnUnsubscribe();
    void OnAddToCommunityClick();

    // The shown map's owner, or none.
    std::shared_ptr<UserData> Owner() const;

protected:
    void OnDestroy() override;

private:
    void OnFriendsUpdated();
    void ShowButtons(const UserData& owner);
    void ShowAlarms(const UserData& owner, bool zooEnabled);
    void ShowByArea();
    // The switch to one of the shown owner's maps; a refused switch changes nothing.
    void VisitOwner(const std::function<engine::Promise<void>(Game&, const UserData&)>& go) const;
    // The floating text over the HUD, localised.
    static void Tell(const char* key);

    engine::Disposable _mapLoaded;
    engine::Disposable _friendsUpdated;
};
