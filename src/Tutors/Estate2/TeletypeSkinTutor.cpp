/*
 * Decides whether the teletype's introduction is due, supplies its single step and finds the
 * teletype on the home map for it. The tutorial is due only while the special skin is worn, so a
 * player without it is not marked as having seen it.
 */
#include "Tutors/Estate2/TeletypeSkinTutor.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Static/Items/SkinItem.h"
#include "Tutors/Estate2/TeletypeSkinTutorStep1.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

namespace {

// Each missing link, from the user and skins to the worn skin and its item, counts as not wearing
// it.
bool WearsTeletypeSkin()
{
    if (Game::User == nullptr || Game::User->Skins == nullptr) {
        return false;
    }
    const std::shared_ptr<UserSkin> skin = Game::User->Skins->GetSkinByType(std::string(SkinItem::TYPE_TELETYPE));
    const std::shared_ptr<SkinItem> item = skin != nullptr ? skin->Item() : nullptr;
    return item != nullptr && item->ModelId == TeletypeSkinTutor::SKIN_MODEL_ID;
}

} // namespace

bool TeletypeSkinTutor::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) > 0;
}

bool TeletypeSkinTutor::NeedTutor()
{
    const MapBase* map = Game::Map();
    // The map is checked for null before its use, and the skin lookup runs only when the cheaper
    // conditions hold.
    return !WasTutor() && map != nullptr && map->IsHome() && map->IsFarm() && WearsTeletypeSkin();
}

std::vector<std::unique_ptr<ComplexTutorStep>> TeletypeSkinTutor::StepsFactory()
{
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<TeletypeSkinTutorStep1>(*this));
    return steps;
}

MapObjectTeletype* TeletypeSkinTutor::Teletype()
{
    // The map is searched only while the handle is empty; off the home map the result is null.
    if (!_teletype) {
        const auto* home = dynamic_cast<const MapHome*>(Game::Map());
        _teletype = home != nullptr ? home->GetByType<MapObjectTeletype>() : nullptr;
    }
    return _teletype.Get();
}
