#include "Map/MapBase.h"

#include "Game.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"

int MapBase::Id() const { return _userMap->Area().Id; }

bool MapBase::IsHome() const { return Game::User != nullptr && _userMap->OwnerUid() == Game::User->Uid(); }

bool MapBase::IsFarm() const { return _userMap->Area().IsFarm(); }

bool MapBase::IsZoo() const { return _userMap->Area().IsZoo(); }

bool MapBase::IsEstate() const { return _userMap->Area().IsEstate() || _userMap->Area().IsEstate2(); }

bool MapBase::IsStory() const { return _userMap->Area().IsStory(); }
