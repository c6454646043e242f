// The season history of the farmer pass and the layout values of its window.

#include "User/FramerPass/UserOfferFarmerPass.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/StaticData.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Null while the static data or its pass catalogue is missing, so callers check before using it.
const FarmerPass* SeasonCatalogue() { return Game::Static != nullptr ? Game::Static->FarmerPass.get() : nullptr; }

// Callers read null as "no such season"; the checks on the neighbouring ids, id - 1 and id + 1,
// rely on that.
std::shared_ptr<FarmerPassSeason> SeasonOf(int id)
{
    const FarmerPass* seasons = SeasonCatalogue();
    return seasons != nullptr ? seasons->getSeasonById(id) : nullptr;
}

// The pass the player had in the season; none for a season without an offer.
std::shared_ptr<UserOfferFarmerPass> PassOfSeason(int id)
{
    const auto season = SeasonOf(id);
    return season != nullptr && season->OfferId ? UserOfferFarmerPass::getFarmerById(*season->OfferId) : nullptr;
}

// LayoutOf fills this by position, so the field order must match its rows. The top range includes
// both its ends, while GroundTo itself is never drawn.
struct SeasonLayout {
    float TopFrom;
    float TopTo;
    int GroundFrom;
    int GroundTo;
    int TopDivider;
    int GroundDivider;
    int TopDeltaY;
    int ThresholdsY;
    int ScaleDelta;
};

// Seasons without a case of their own, CAMPING among them, take the default row. No row has a
// divider of 0.
SeasonLayout LayoutOf(int season)
{
    switch (season) {
    case FarmerPassSeason::SPRING:
    case FarmerPassSeason::ZOO:
        return {160, 220, 25, 50, 1, 1, 20, 20, -50};
    case FarmerPassSeason::SPACE:
        return {160, 180, 25, 50, 1, 2, 20, 20, -50};
    case FarmerPassSeason::STONE_AGE:
        return {140, 190, 210, 215, 2, 3, 20, 20, -50};
    case FarmerPassSeason::KNIGHT:
        return {130, 160, 210, 215, 1, 2, 30, 40, -110};
    case FarmerPassSeason::WESTERN:
        return {160, 200, 25, 30, 3, 3, 10, 40, -30};
    case FarmerPassSeason::VACATION:
        return {180, 240, 10, 15, 5, 2, 20, 40, -30};
    default:
        return {160, 180, 25, 50, 1, 1, 20, 20, -50};
    }
}

// Uniform in [from, to).
int RandomInt(int from, int to) { return from + engine::Random::Index(to - from); }

} // namespace

// Finds passes in the list that Update fills; null for an offer whose record has not been applied.
std::shared_ptr<UserOfferFarmerPass> UserOfferFarmerPass::getFarmerById(int offerId)
{
    const auto found = ALL_FARMER_PASS.find(offerId);
    return found != ALL_FARMER_PASS.end() ? found->second : nullptr;
}

// A known pass is not enough: its Ttl must be above 0 as well. The checks for new, continued and
// finished seasons all build on this answer.
bool UserOfferFarmerPass::isSeasonPlayed(int id)
{
    const auto season = SeasonOf(id);
    if (season == nullptr || !season->OfferId || *season->OfferId <= 0) {
        return false;
    }
    const auto pass = getFarmerById(*season->OfferId);
    return pass != nullptr && pass->Ttl > 0;
}

// 0 means either no pass or nothing left to collect, so callers that must tell them apart ask
// isSeasonPlayed too.
int UserOfferFarmerPass::getSeasonLastNeedTokens(int id)
{
    const auto pass = PassOfSeason(id);
    return pass != nullptr ? pass->Res_need : 0;
}

int UserOfferFarmerPass::getSeasonLastCollectedTokens(int id)
{
    const auto pass = PassOfSeason(id);
    return pass != nullptr ? pass->Res_last : 0;
}

int UserOfferFarmerPass::getSeasonContinueTime(int id)
{
    const auto pass = PassOfSeason(id);
    return pass != nullptr ? pass->Init_tm : 0;
}

std::optional<ItemCount> UserOfferFarmerPass::getSeasonContinuePrice(int id)
{
    const auto pass = PassOfSeason(id);
    return pass != nullptr ? pass->InitItem : std::nullopt;
}

// Rounds down, so 100 appears only once Res_last reaches Res_need: 199 of 200 is 99.5 and gives
// 99. There is no upper clamp. A need of 0 gives 0 and avoids dividing by it.
int UserOfferFarmerPass::getSeasonContinuePrc(int id)
{
    const auto pass = PassOfSeason(id);
    if (pass == nullptr || pass->Res_need == 0) {
        return 0;
    }
    return static_cast<int>(std::floor(static_cast<double>(pass->Res_last) * 100.0 / pass->Res_need));
}

bool UserOfferFarmerPass::isSeasonAvailableToContinue(int id)
{
    return isSeasonPlayed(id) && getSeasonLastNeedTokens(id) > 0;
}

// Seasons open one after another by id. With seasons 1, 2 and 3 and only 1 played, 2 is new, but 3
// is not because 2 is unplayed. A season with no predecessor in the catalogue is new from the
// start.
bool UserOfferFarmerPass::isSeasonNewToPlay(int id)
{
    if (SeasonOf(id) == nullptr || isSeasonPlayed(id)) {
        return false;
    }
    return SeasonOf(id - 1) == nullptr || isSeasonPlayed(id - 1);
}

// The two cases exclude each other: continuing needs a played season, a new one must be unplayed.
bool UserOfferFarmerPass::isSeasonAvailableToPlay(int id)
{
    return isSeasonAvailableToContinue(id) || isSeasonNewToPlay(id);
}

// The running pass is ruled out first, since its season could otherwise count as finished while
// there is still time on it.
bool UserOfferFarmerPass::isSeasonFinished(int id)
{
    const auto current = getOfferFarmerPass();
    if (current != nullptr && current->curSeason == id && current->TimeLeft() > 0) {
        return false;
    }
    return isSeasonPlayed(id) && getSeasonLastNeedTokens(id) == 0;
}

// False for the final season of the catalogue, as a next one must exist. Because this season is
// unplayed, the next cannot be new, so the last condition only rejects a next season that can be
// continued.
bool UserOfferFarmerPass::isSeasonLastAvailable(int id)
{
    return SeasonOf(id + 1) != nullptr && isSeasonNewToPlay(id) && isSeasonAvailableToPlay(id)
        && !isSeasonAvailableToPlay(id + 1);
}

// Takes the highest id rather than the first match, so the catalogue's order does not matter. If
// season 1 can be continued and season 3 is new, the result is 3.
int UserOfferFarmerPass::getLastAvailableSeason()
{
    int last = -1;
    if (const FarmerPass* seasons = SeasonCatalogue()) {
        for (const auto& [id, season] : *seasons->All) {
            if (isSeasonAvailableToPlay(id)) {
                last = std::max(last, id);
            }
        }
    }
    return last;
}

bool UserOfferFarmerPass::isSomeSeasonAvailableToContinue()
{
    const FarmerPass* seasons = SeasonCatalogue();
    return seasons != nullptr && std::any_of(seasons->All->begin(), seasons->All->end(), [](const auto& entry) {
        return isSeasonAvailableToContinue(entry.first);
    });
}

int UserOfferFarmerPass::getActiveSeasonId()
{
    const auto current = getOfferFarmerPass();
    return current != nullptr && current->TimeLeft() > 0 ? current->curSeason : 0;
}

// The running season counts even when it is not among the available ones: available 2 and active 3
// give 3. With neither, the values -1 and 0 give 0, so callers do not see the -1.
int UserOfferFarmerPass::getCurrentSeason() { return std::max(getLastAvailableSeason(), getActiveSeasonId()); }

// freeCarOrdersTm is an end moment on the GameTime clock, not a duration: an end of 1000 at time
// 940 leaves 60, and at 1010 leaves 0.
std::int64_t UserOfferFarmerPass::getFreeCarOrdersTimeLeft() const
{
    return std::max<std::int64_t>(freeCarOrdersTm - GameTime::Now(), 0);
}

std::int64_t UserOfferFarmerPass::getFreeTrainOrdersTimeLeft() const
{
    return std::max<std::int64_t>(freeTrainOrdersTm - GameTime::Now(), 0);
}

bool UserOfferFarmerPass::needBack() const
{
    switch (curSeason) {
    case FarmerPassSeason::SPACE:
    case FarmerPassSeason::CAMPING:
    case FarmerPassSeason::STONE_AGE:
    case FarmerPassSeason::KNIGHT:
    case FarmerPassSeason::WESTERN:
    case FarmerPassSeason::VACATION:
        return true;
    default:
        return false;
    }
}

// Draws a new value on each call, so a caller that needs a stable position must keep it.
float UserOfferFarmerPass::getTopObjectsY() const
{
    // The distribution excludes its upper limit, so the limit is moved to the next float above
    // TopTo.
    const SeasonLayout layout = LayoutOf(curSeason);
    // Both ends can come out.
    std::uniform_real_distribution<float> top(layout.TopFrom, std::nextafter(layout.TopTo, std::numeric_limits<float>::max()));
    return top(engine::Random::Generator());
}

// In VACATION, index 7 belongs to the second group and gets 220 to 224, while index 2 uses the
// season's own row and gets 10 to 14.
int UserOfferFarmerPass::getGroundsObjectsY(int objectIndex) const
{
    if (isGroundSecondObject(objectIndex)) {
        return getGroundsSecondObjectsY();
    }
    const SeasonLayout layout = LayoutOf(curSeason);
    return RandomInt(layout.GroundFrom, layout.GroundTo);
}

int UserOfferFarmerPass::getGroundsSecondObjectsY() const
{
    return curSeason == FarmerPassSeason::VACATION ? RandomInt(220, 225) : RandomInt(210, 215);
}

// The upper end is excluded, so the offsets run from -25 to 24.
int UserOfferFarmerPass::getGroundsObjectsX() { return RandomInt(-25, 25); }

// Both limits are inclusive: the objects 6, 7 and 8. Other seasons have no second group.
bool UserOfferFarmerPass::isGroundSecondObject(int objectIndex) const
{
    return curSeason == FarmerPassSeason::VACATION && objectIndex >= 6 && objectIndex <= 8;
}

int UserOfferFarmerPass::getTopObjectsDensityDivider() const { return LayoutOf(curSeason).TopDivider; }

int UserOfferFarmerPass::getGroundObjectsDensityDivider() const { return LayoutOf(curSeason).GroundDivider; }

int UserOfferFarmerPass::getTopContainerDeltaY() const { return LayoutOf(curSeason).TopDeltaY; }

// getPlayerY adds 80 to this, so changing a row's value moves the player mark as well.
int UserOfferFarmerPass::getThresholdsY() const { return LayoutOf(curSeason).ThresholdsY; }

int UserOfferFarmerPass::getScaleDelta() const { return LayoutOf(curSeason).ScaleDelta; }
