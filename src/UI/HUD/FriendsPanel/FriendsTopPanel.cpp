/*
 * Keeps the visiting bar in step with the loaded map and the friends lists, and carries out its
 * buttons. OnUpdate stores the map and redraws the whole bar, while OnFriendsUpdated redraws only
 * the buttons and alarms that depend on the owner. The owner isn't stored: each action looks the
 * owner up again through Owner, and does nothing if there is none. Init may run again, since old
 * subscriptions and handlers are dropped before new ones are made.
 */
#include "UI/HUD/FriendsPanel/FriendsTopPanel.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Static/Areas/Area.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/General/UserView.h"
#include "UI/HUD/FriendsPanel/GoToFriendPanel.h"
#include "UI/HUD/HUD.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Friends/UserAlarms.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>

namespace {

void WireTopButton(BasicButton* button, FriendsTopPanel& panel, void (FriendsTopPanel::*action)())
{
    if (button != nullptr) {
        button->onClick().Clear();
        button->onClick().Subscribe([&panel, action](engine::Unit) { (panel.*action)(); });
    }
}

void SetTopShown(BasicButton* button, bool shown)
{
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

void SetTopEnabled(BasicButton* button, bool enabled)
{
    if (button != nullptr) {
        button->SetButtonEnabled(enabled);
    }
}

void ShowTopAlarm(engine::Image* alarm, bool shown)
{
    if (alarm == nullptr) {
        return;
    }
    alarm->GetGameObject().SetActive(shown);
    if (shown) {
        alarm->SetMaterial(engine::UiMaterial::Normal);
    }
}

bool ActiveAndEnabled(const BasicButton* button)
{
    return button != nullptr && button->GetGameObject().ActiveSelf() && button->ButtonEnabled();
}

} // namespace

void FriendsTopPanel::Init()
{
    _mapLoaded.Dispose();
    if (Game::MapLoader != nullptr) {
        _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe([this](const ::UserMap& map) { OnUpdate(&map); });
    }
    // The slot box that AddNeighbour opens when none is free adds the owner
    // only once the slot is bought: the buttons follow the lists.
    _friendsUpdated.Dispose();
    if (Game::User != nullptr && Game::User->Friends != nullptr) {
        _friendsUpdated = Game::User->Friends->Updated.Subscribe([this] { OnFriendsUpdated(); });
    }
    WireTopButton(btnHome.Get(), *this, &FriendsTopPanel::GoToHome);
    WireTopButton(btnZoo.Get(), *this, &FriendsTopPanel::GoToZoo);
    WireTopButton(btnToEstate.Get(), *this, &FriendsTopPanel::GoToEstate);
    WireTopButton(btnSubscribe.Get(), *this, &FriendsTopPanel::OnSubscribe);
    WireTopButton(btnUnsubscribe.Get(), *this, &FriendsTopPanel::OnUnsubscribe);
    WireTopButton(btnAddToCommunity.Get(), *this, &FriendsTopPanel::OnAddToCommunityClick);
    const MapBase* map = Game::Map();
    // A map loaded before the subscription is drawn here; with no map, the bar hides.
    OnUpdate(map != nullptr ? &map->UserMap() : nullptr);
}

std::shared_ptr<UserData> FriendsTopPanel::Owner() const
{
    if (UserMap == nullptr) {
        return nullptr;
    }
    const std::string& uid = UserMap->OwnerUid();
    // The player's own object comes from Game::User, other owners from AllUsers; with no map or no
    // user table the result is null.
    if (Game::User != nullptr && Game::User->Uid() == uid) {
        return Game::User;
    }
    return Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(uid) : nullptr;
}

void FriendsTopPanel::OnUpdate(const ::UserMap* map)
{
    // This must come first, because Owner reads UserMap. An owner that isn't null also proves that
    // UserMap is set, which ShowByArea relies on when it dereferences the pointer.
    UserMap = map;
    const std::shared_ptr<UserData> owner = Owner();
    if (owner == nullptr || owner->IsCurrent()) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    GameLogger::info("[HUD] Visiting " + owner->FullName() + " (" + owner->Uid() + ")");
    if (userView) {
        userView->Init(owner, UserView::UserDisplayOptions::All);
    }
    ShowButtons(*owner);
    ShowByArea();
}

void FriendsTopPanel::OnFriendsUpdated()
{
    const std::shared_ptr<UserData> owner = Owner();
    // A hidden bar is left alone; the OnUpdate that shows it again sets the buttons anyway.
    if (owner != nullptr && !owner->IsCurrent() && GetGameObject().ActiveSelf()) {
        ShowButtons(*owner);
    }
}

void FriendsTopPanel::ShowButtons(const UserData& owner)
{
    SetTopShown(btnSubscribe.Get(), owner.CanSubscribe());
    SetTopShown(btnUnsubscribe.Get(), owner.CanUnsubscribe());
    SetTopEnabled(btnAddToCommunity.Get(), owner.CanInvited());
    const bool zooEnabled = Game::Checks != nullptr && Game::Checks->IsZooAvailable() && owner.CanGoToZoo();
    SetTopEnabled(btnZoo.Get(), zooEnabled);
    // The estate button is disabled for every owner and its alarm stays off, though ShowByArea may
    // still make the button visible.
    SetTopEnabled(btnToEstate.Get(), false);
    if (btnSubscribe) {
        // This runs after both buttons are set, as it reads their state. If the owner can be
        // neither added nor removed, both are hidden, so the subscribe button is brought back with
        // a lock. If the owner can be removed and that button is enabled, locked is false and the
        // subscribe button stays hidden.
        const bool locked = !ActiveAndEnabled(btnSubscribe.Get()) && !ActiveAndEnabled(btnUnsubscribe.Get());
        if (locked) {
            btnSubscribe->GetGameObject().SetActive(true);
        }
        btnSubscribe->SetLock(locked);
    }
    ShowAlarms(owner, zooEnabled);
}

void FriendsTopPanel::ShowAlarms(const UserData& owner, bool zooEnabled)
{
    const UserAlarms* alarms = owner.Alarms.get();
    ShowTopAlarm(farmAlarm.Get(), alarms != nullptr && alarms->farmAlarm);
    // The alarm of a zoo that can't be visited isn't shown, and an owner without alarm data shows
    // none.
    ShowTopAlarm(zooAlarm.Get(), zooEnabled && alarms != nullptr && alarms->IsZooAlarm());
    ShowTopAlarm(estateAlarm.Get(), false);
}

void FriendsTopPanel::ShowByArea()
{
    // On the owner's farm the zoo button shows and the home button hides; elsewhere it is the
    // other way round. The estate button hides only on an estate.
    const ::Area& area = UserMap->Area();
    SetTopShown(btnHome.Get(), !area.IsFarm());
    SetTopShown(btnZoo.Get(), area.IsFarm());
    SetTopShown(btnToEstate.Get(), !area.IsEstate());
}

void FriendsTopPanel::GoToHome()
{
    VisitOwner([](Game& game, const UserData& owner) { return game.GoToUserFarm(&owner); });
}

void FriendsTopPanel::GoToZoo()
{
    VisitOwner([](Game& game, const UserData& owner) { return game.GoToUserZoo(&owner); });
}

void FriendsTopPanel::GoToEstate()
{
    VisitOwner([](Game& game, const UserData& owner) {
        return game.GoToUserEstate(&owner, GoToFriendPanel::ESTATE_MAP_ID);
    });
}

void FriendsTopPanel::VisitOwner(const std::function<engine::Promise<void>(Game&, const UserData&)>& go) const
{
    const std::shared_ptr<UserData> owner = Owner();
    if (Game* game = Game::Instance(); game != nullptr && owner != nullptr) {
        // A rejected promise is swallowed, so a refused visit isn't reported from here.
        go(*game, *owner).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void FriendsTopPanel::OnSubscribe()
{
    const std::shared_ptr<UserData> owner = Owner();
    UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    // CanSubscribe is asked again at the tap, because the answer may have changed since the button
    // was drawn.
    if (owner != nullptr && friends != nullptr && owner->CanSubscribe()) {
        friends->AddNeighbour(*owner);
        OnUpdate(UserMap);
    }
}

void FriendsTopPanel::OnUnsubscribe()
{
    const std::shared_ptr<UserData> owner = Owner();
    UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    if (owner != nullptr && friends != nullptr && owner->CanUnsubscribe()) {
        friends->RemoveNeighbour(*owner);
        OnUpdate(UserMap);
    }
}

void FriendsTopPanel::OnAddToCommunityClick()
{
    const std::shared_ptr<UserData> owner = Owner();
    UserCommunities* mine = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    const std::shared_ptr<UserCommunity> community = mine != nullptr ? mine->Community() : nullptr;
    if (owner == nullptr || community == nullptr || owner->IsFake()) {
        return;
    }
    // The checks run from level to community to pending invitation, and the first that fails gives
    // the only message. With MinLevel 20, an owner at level 15 gets the level text even when
    // already in a community. An owner without a level counts as level 0.
    const int level = owner->Level != nullptr ? owner->Level->Id : 0;
    if (level < community->MinLevel) {
        return Tell("neighbour_add_to_community_deny_level");
    }
    if (owner->Communities != nullptr && owner->Communities->Community() != nullptr) {
        return Tell("neighbour_add_to_community_deny_commid");
    }
    if (owner->Chat != nullptr && owner->Chat->GetInviteByCommunityId(community->Id) != nullptr) {
        return Tell("neighbour_add_to_community_deny_sended");
    }
    const engine::Handle<FriendsTopPanel> self(this);
    mine->Invite(owner->Uid()).Done(
        [self](const std::shared_ptr<ServerCommunity>& answer) {
            // Codes 2 and 3 give the same texts as the local checks, since the server's answer can
            // differ from the data held here. An answer without a code counts as 0, a success;
            // other codes show nothing.
            const int error = answer != nullptr ? answer->Error.value_or(0) : 0;
            if (error == 2) {
                Tell("neighbour_add_to_community_deny_commid");
            } else if (error == 3) {
                Tell("neighbour_add_to_community_deny_sended");
            } else if (error == 0) {
                Tell("neighbour_add_to_community_success");
                // The bar may be gone by the time the answer comes. Tell is static and needs no
                // panel, but the button does. It stays disabled until ShowButtons next sets it
                // from CanInvited.
                if (self && self->btnAddToCommunity) {
                    self->btnAddToCommunity->SetButtonEnabled(false);
                }
            }
        },
        [](const std::exception_ptr&) {});
}

void FriendsTopPanel::Tell(const char* key)
{
    if (Game::HUD) {
        Game::HUD->DropController().DropText(Game::Localize(key));
    }
}

void FriendsTopPanel::OnDestroy()
{
    // Both handlers capture this bare and must not outlive the bar.
    _mapLoaded.Dispose();
    _friendsUpdated.Dispose();
}
