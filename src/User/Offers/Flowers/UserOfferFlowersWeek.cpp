/*
 * Merges server records into a week and derives from them whether it can open, which day is
 * current and which rewards wait. Update is the entry point: it takes the week's own fields, then
 * the days, then recomputes CurDay, which points into Days. The opened and current checks read the
 * offer's step and week pointers, so their results can change without an Update here.
 * OnMapObjectNew keeps the building condition current between records.
 */
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersWeek.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/UserData.h"

#include <algorithm>
#include <charconv>

namespace {

std::shared_ptr<Entity> CatalogueEntity(int id)
{
    // Null when the static data or its entity table is not there, so callers treat an unloaded
    // catalogue like an unknown id.
    const auto* catalogue = Game::Static.get();
    return catalogue != nullptr && catalogue->Entities != nullptr ? catalogue->Entities->Get(id) : nullptr;
}

bool StandsOnMaps(const Entity& entity)
{
    // Looks for the model id, so an object of another entity sharing that model counts as well.
    // Without a user or maps the answer is false.
    const UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    return maps != nullptr && maps->GetUserMapObjectByModelId<UserMapObject>(entity.ModelId) != nullptr;
}

template <class Predicate>
std::vector<const UserOfferFlowersDay*> DaysWhere(const std::vector<UserOfferFlowersDay>& days, Predicate keep)
{
    // The result points into the week's own vector, so it must not outlive the week, and a later
    // Update can change the days it points to.
    std::vector<const UserOfferFlowersDay*> kept;
    for (const UserOfferFlowersDay& day : days) {
        if (keep(day)) {
            kept.push_back(&day);
        }
    }
    return kept;
}

} // namespace

void UserOfferFlowersWeek::Update(const std::optional<std::string>& offerType, const ServerOfferFlowersWeek* data)
{
    if (data == nullptr) {
        return;
    }
    if (offerType) {
        OfferType = *offerType;
    }
    // An absent start time keeps the earlier one; it begins at 0, which counts as already reached.
    _stm = data->Stm.value_or(_stm);
    if (data->Reward) {
        RewardItems = *data->Reward;
    }
    if (data->EntityId) {
        // Each record names the week's whole building reward: one sent again must not count it twice.
        RewardEntities.clear();
        AppendRewardEntities(*data->EntityId);
    }
    if (data->NeedBuildEntityId) {
        NeedBuildEntity = CatalogueEntity(*data->NeedBuildEntityId);
        // An id of 0 or below that finds no entity passes silently as no building to wait for. A
        // positive id that finds none is logged, and the week then waits for nothing.
        if (NeedBuildEntity == nullptr && *data->NeedBuildEntityId > 0) {
            GameLogger::warning("flower week " + std::to_string(Id) + ": no entity "
                + std::to_string(*data->NeedBuildEntityId) + " to wait for");
        }
        // Computed afresh whenever the record names a building, since the flag may belong to the
        // one named before.
        _entityBuilded = NeedBuildEntity != nullptr && StandsOnMaps(*NeedBuildEntity);
    }
    if (data->Mode) {
        RewardType = *data->Mode;
    }
    if (data->SpeedUpPrice) {
        SpeedUpPrice = data->SpeedUpPrice;
    }
    // Days go before the current day: CalculateCurDay reads the IsEnd flags this record may just
    // have changed.
    UpdateDays(*data);
    CalculateCurDay();
}

// Splits a colon-separated id list. "12:7" is read as 12 and then 7; a part that is no number or
// names no known entity is logged and skipped, and the rest is still read.
void UserOfferFlowersWeek::AppendRewardEntities(const std::string& ids)
{
    std::string_view rest = ids;
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view part = rest.substr(0, colon);
        int id = 0;
        // Parsing must consume the whole part: "12a" yields 12 but stops early, so it is refused.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        auto entity = error == std::errc() && end == part.data() + part.size() ? CatalogueEntity(id) : nullptr;
        if (entity != nullptr) {
            RewardEntities.push_back(std::move(entity));
        } else {
            GameLogger::warning("flower week " + std::to_string(Id) + ": no reward entity \"" + std::string(part) + "\"");
        }
        if (colon == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(colon + 1);
    }
}

void UserOfferFlowersWeek::UpdateDays(const ServerOfferFlowersWeek& data)
{
    // The days are created once, before any day record is applied, so a week has its full set even
    // when the server sends none. Later updates change them in place.
    if (Days.empty()) {
        for (int id = 1; id <= Offer->DAYS(); ++id) {
            Days.emplace_back(id, *this);
        }
    }
    if (!data.Days) {
        return;
    }
    for (const auto& [dayId, dayRecord] : *data.Days) {
        // A record whose id lies outside 1 to DAYS() matches no day and is ignored.
        const auto day = std::find_if(Days.begin(), Days.end(), [id = dayId](const auto& known) { return known.Id == id; });
        if (day != Days.end()) {
            // Passes the week's stored type, so days get it even when this record left the type
            // out.
            day->Update(OfferType, dayRecord);
        }
    }
    // CalculateCurDay and the day lists rely on ascending ids.
    std::sort(Days.begin(), Days.end(), [](const auto& left, const auto& right) { return left.Id < right.Id; });
}

// With days 1 and 2 ended out of 4, the loop stops at day 3. With all 4 ended it runs out and
// leaves day 4; with no days CurDay stays null.
void UserOfferFlowersWeek::CalculateCurDay()
{
    CurDay = nullptr;
    for (const UserOfferFlowersDay& day : Days) {
        CurDay = &day;
        if (!day.IsEnd) {
            return;
        }
    }
}

const UserOfferFlowersDay* UserOfferFlowersWeek::GetDayById(int id) const
{
    const auto found = std::find_if(Days.begin(), Days.end(), [id](const auto& day) { return day.Id == id; });
    return found != Days.end() ? &*found : nullptr;
}

// With CurStep 2, weeks 1 and 2 are opened and week 3 is not.
bool UserOfferFlowersWeek::IsInited() const { return Offer->CurStep >= Id; }

std::int64_t UserOfferFlowersWeek::StartTimeLeft() const
{
    // Clamped at zero: a start at 1000 gives 60 at time 940 and 0 at time 1200, so 0 means the
    // start has been reached.
    return std::max<std::int64_t>(0, _stm - static_cast<std::int32_t>(GameTime::Now()));
}

bool UserOfferFlowersWeek::IsNeedInit() const { return StartTimeLeft() == 0 && !IsInited() && IsNeedEntityBuilded(); }

bool UserOfferFlowersWeek::IsCompleted() const
{
    // Compared with the event's day count and not with Days.size(), so a week whose days are not
    // created yet is not taken for completed.
    return std::count_if(Days.begin(), Days.end(), [](const auto& day) { return day.IsEnd; }) == Offer->DAYS();
}

bool UserOfferFlowersWeek::IsLast() const { return Id == Offer->WEEKS(); }

bool UserOfferFlowersWeek::IsCurrent() const { return Offer->CurWeek == this; }

bool UserOfferFlowersWeek::IsCurrentByTime() const { return Offer->CurWeekByTime == this; }

std::vector<const UserOfferFlowersDay*> UserOfferFlowersWeek::GetCompletedDays() const
{
    return DaysWhere(Days, [](const UserOfferFlowersDay& day) { return day.IsEnd; });
}

std::vector<const UserOfferFlowersDay*> UserOfferFlowersWeek::GetCompletedOrCanGetRewardDays() const
{
    return DaysWhere(Days, [](const UserOfferFlowersDay& day) { return day.IsEnd || day.CanGetReward(); });
}

std::vector<const UserOfferFlowersDay*> UserOfferFlowersWeek::GetCompletedButNotRewardedDays() const
{
    return DaysWhere(Days, [](const UserOfferFlowersDay& day) { return !day.IsEnd && day.CanGetReward(); });
}

// Type "fw_ny" and kind "train" give "offer_fw_ny_week_train"; the text getters add "_title" or
// "_desc", and AnimName uses the key bare.
std::string UserOfferFlowersWeek::WeekKey(std::string_view kind) const
{
    return "offer_" + OfferType + "_week_" + std::string(kind);
}

std::string UserOfferFlowersWeek::Title() const { return Game::Localize(WeekKey(RewardType) + "_title"); }

std::string UserOfferFlowersWeek::Desc() const { return Game::Localize(WeekKey(RewardType) + "_desc"); }

std::string UserOfferFlowersWeek::AnimName() const { return WeekKey(RewardType); }

std::string UserOfferFlowersWeek::GetRewardTitle(const Item& item) const
{
    return Game::Localize(WeekKey(item.ModelId) + "_title");
}

std::string UserOfferFlowersWeek::GetRewardDesc(const Item& item) const
{
    return Game::Localize(WeekKey(item.ModelId) + "_desc");
}

std::string UserOfferFlowersWeek::GetRewardPath(const Item& item) const
{
    return Offer->GetFilePath("week_reward_" + item.ModelId);
}

bool UserOfferFlowersWeek::HaveOrangery() const
{
    return std::any_of(RewardEntities.begin(), RewardEntities.end(),
        [](const auto& entity) { return entity != nullptr && entity->ModelId == "orangery_spring"; });
}

void UserOfferFlowersWeek::OnMapObjectNew(const UserMapObject& userMapObject)
{
    // Only ever turns the flag on, and matches by entity id, unlike the model lookup in
    // StandsOnMaps.
    if (NeedBuildEntity != nullptr && !_entityBuilded && userMapObject.Entity != nullptr
        && userMapObject.Entity->Id == NeedBuildEntity->Id) {
        _entityBuilded = true;
    }
}
