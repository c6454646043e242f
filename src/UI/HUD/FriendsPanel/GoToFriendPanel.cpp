/*
 * Offers the ways to one player's maps and removes itself once a way is chosen or the player turns
 * elsewhere. Init binds the user, the buttons and the watchers. A button, a press outside and a
 * map change all end in OnClick, which destroys the panel's object; OnDestroy then drops the
 * watchers.
 */
#include "UI/HUD/FriendsPanel/GoToFriendPanel.h"

#include "Game.h"
#include "Map/MapLoader.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/Friends/UserAlarms.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <exception>

namespace {

void SetGoToPartShown(engine::Image* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void GoToFarm(const UserData& user)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserFarm(&user).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void GoToZoo(const UserData& user)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserZoo(&user).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void GoToEstate(const UserData& user)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserEstate(&user, GoToFriendPanel::ESTATE_MAP_ID).Done([] {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

GoToFriendPanel& GoToFriendPanel::Init(std::shared_ptr<UserData> user)
{
    _user = std::move(user);
    WireButton(btnToFarm.Get(), "go_to_farm", GoToFarm);
    WireButton(btnToZoo.Get(), "go_to_zoo", GoToZoo);
    WireButton(btnToEstate.Get(), "go_to_estate", GoToEstate);
    if (_user != nullptr) {
        ShowAlarms(*_user);
        ShowZooButton(*_user);
    }
    // The estate button is wired like the others but hidden and disabled for every user.
    if (btnToEstate) {
        btnToEstate->GetGameObject().SetActive(false);
        btnToEstate->SetButtonEnabled(false);
    }
    WatchForLeaving();
    return *this;
}

void GoToFriendPanel::WireButton(ButtonText* target, const char* labelKey, void (*go)(const UserData&))
{
    if (target == nullptr) {
        return;
    }
    target->onClick().Clear();
    target->SetText(Game::Localize(labelKey));
    target->onClick().Subscribe([this, go](engine::Unit) {
        // OnClick destroys the panel that holds _user, so the user is copied out before that and
        // go gets the copy.
        const std::shared_ptr<UserData> user = _user;
        OnClick();
        if (user != nullptr) {
            go(*user);
        }
    });
}

void GoToFriendPanel::ShowAlarms(const UserData& user)
{
    const UserAlarms* alarms = user.Alarms.get();
    SetGoToPartShown(farmAlarm.Get(), alarms != nullptr && alarms->farmAlarm);
    SetGoToPartShown(zooAlarm.Get(), alarms != nullptr && alarms->IsZooAlarm());
    SetGoToPartShown(estateAlarm.Get(), alarms != nullptr && alarms->IsEstateAlarm());
}

void GoToFriendPanel::ShowZooButton(const UserData& user)
{
    if (!btnToZoo) {
        return;
    }
    const bool playerZoo = Game::User != nullptr && Game::User->CanGoToZoo();
    // Visibility and use differ: a real player whose zoo can't be visited gets a visible but
    // disabled button, while a fake one gets none. If the current player can't go to the zoo, the
    // button is hidden for everyone.
    btnToZoo->GetGameObject().SetActive(playerZoo && !user.IsFakeFriend() && !user.IsFake());
    btnToZoo->SetButtonEnabled(playerZoo && user.CanGoToZoo());
}

void GoToFriendPanel::WatchForLeaving()
{
    // A repeated Init replaces the watchers instead of adding a second set.
    _watches.Clear();
    const engine::Handle<GoToFriendPanel> self(this);
    // In screen pixels, as the HUD's canvas is laid out.
    _watches.Add(ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        &engine::RectTransform::Ensure(GetGameObject()), nullptr, [self] {
            if (self) {
                self->OnClick();
            }
        }));
    if (Game::MapLoader != nullptr) {
        _watches.Add(Game::MapLoader->MapChangeEvent.Subscribe([self](const UserMap*) {
            // Removal waits a frame after the map change. The panel may be destroyed some other
            // way in that time, so the handle is tested again.
            engine::Waits::NextFrame().Done([self] {
                if (self) {
                    self->OnClick();
                }
            });
        }));
    }
}

// Once the object is destroyed, the GoToPanel handle in FriendItemView is empty, which lets the
// row open a new panel.
void GoToFriendPanel::OnClick() { engine::Object::Destroy(&GetGameObject()); }

void GoToFriendPanel::OnDestroy() { _watches.Dispose(); }
