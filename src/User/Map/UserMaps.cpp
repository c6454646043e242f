#include "User/Map/UserMaps.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"

namespace {

std::unique_ptr<UserMap> MakeMap(const std::string& ownerUid, std::shared_ptr<const Area> area)
{
    if (area->IsParty()) {
        return std::make_unique<UserMapParty>(ownerUid, std::move(area));
    }
    if (area->IsStory() || area->IsEstate() || area->IsEstate2()) {
        return std::make_unique<UserMapStory>(ownerUid, std::move(area));
    }
    return std::make_unique<UserMap>(ownerUid, std::move(area));
}

} // namespace

UserMap* UserMaps::operator[](int areaId)
{
    if (auto found = _maps.find(areaId); found != _maps.end()) {
        return found->second.get();
    }
    if (Game::Static == nullptr || Game::Static->Areas == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const Area> area = Game::Static->Areas->Get(areaId);
    if (area == nullptr) {
        return nullptr;
    }
    return _maps.emplace(areaId, MakeMap(_ownerUid, std::move(area))).first->second.get();
}

UserMap* UserMaps::Farm() { return (*this)[Areas::FARM]; }

UserMap* UserMaps::Zoo() { return (*this)[Areas::ZOO]; }
