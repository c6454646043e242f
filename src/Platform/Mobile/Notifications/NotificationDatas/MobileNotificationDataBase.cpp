/*
 * Supplies what the kinds share: the clock, the pick of the longest wait and the localised
 * wording. A derived constructor gathers the time left and hands it to SetTimeIn. Title and Text
 * are built later through the virtual Key and Name, so a kind changes its wording by overriding
 * these or Text.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserData.h"

#include <algorithm>

MobileNotificationDataBase::MobileNotificationDataBase(int id, std::optional<int> parentId) : Id(id), ParentId(parentId) {}

std::string MobileNotificationDataBase::Key() const { return VariantKey(1); }

// A missing or empty translation falls back to the game's name; Text has no such fallback.
std::string MobileNotificationDataBase::Title() const
{
    const std::string key = Key();
    if (Game::Localization != nullptr && Game::Localization->ContainsKey(key)) {
        std::string title = Game::Localize(key);
        if (!title.empty()) {
            return title;
        }
    }
    return Game::Localize("game_name");
}

std::string MobileNotificationDataBase::Text() const { return VariantText(1); }

// The lookup goes by GroupId, so a kind with Id 7 and ParentId 3 follows the switch of record 3.
bool MobileNotificationDataBase::IsTurnedOn() const
{
    if (Game::User == nullptr || Game::User->Notifications == nullptr) {
        return true;
    }
    const auto record = Game::User->Notifications->GetNotificationsById(GroupId());
    return record == nullptr || record->enabled;
}

void MobileNotificationDataBase::SetTimeIn(std::int64_t longest)
{
    if (longest > 0) {
        SetTime(Now() + longest);
    }
}

std::int64_t MobileNotificationDataBase::Now() { return GameTime::Now(); }

// Starting at 0 drops negative values; waits of 60, 300 and 120 give 300, the moment the last
// object is done.
std::int64_t MobileNotificationDataBase::LongestTimeLeft(const std::vector<std::shared_ptr<UserMapObjectProduction>>& objects)
{
    std::int64_t longest = 0;
    for (const auto& object : objects) {
        longest = std::max(longest, object->GetMaxTimeLeft());
    }
    return longest;
}

std::string MobileNotificationDataBase::VariantKey(int variant) const
{
    return Name() + "_title_" + std::to_string(variant);
}

std::string MobileNotificationDataBase::VariantText(int variant) const
{
    return Game::Localize(Name() + "_desc_" + std::to_string(variant));
}
