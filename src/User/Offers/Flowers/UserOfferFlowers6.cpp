/*
 * Puts the start tutorial on top of the shared flower-offer flow: the base class does the step
 * requests and window handling, and this code supplies the map character, the window kind and a
 * list of week ids. CalculateNeedShowTutor fills the list, on the first Update and through the
 * callback handed to each step request. ShowStartTutor takes an id off again once its tutorial
 * promise resolves.
 */
#include "User/Offers/Flowers/UserOfferFlowers6.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Flower6Pers.h"
#include "Tutors/Events/FW6Tutor.h"
#include "UI/Screens/Offers/FlowersWindowKind.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"

#include <algorithm>

FlowerPers* UserOfferFlowers6::CreatePers(MapBase& map) const { return Place(map, map.CreateIsoObject<Flower6Pers>({1, 1})); }

std::shared_ptr<UserOfferFlowers> UserOfferFlowers6::First()
{
    return FirstOf([](const UserOffer& listed) { return dynamic_cast<const UserOfferFlowers6*>(&listed) != nullptr; });
}

engine::Promise<void> UserOfferFlowers6::TryToShowWindow(bool queue)
{
    return TryToShowVariantWindow(FlowersWindowKind::Of<OfferWindowFW6>(), queue);
}

engine::Promise<OfferWindowFW6*> UserOfferFlowers6::OpenWindow()
{
    return OpenVariantWindow(FlowersWindowKind::Of<OfferWindowFW6>()).Then([](AbstractWindow* window) {
        return static_cast<OfferWindowFW6*>(window);
    });
}

engine::Promise<void> UserOfferFlowers6::PlayEnd(FlowerPers& character) { return PlayEndInPlace(character); }

engine::Promise<UserOfferFlowers::Answer> UserOfferFlowers6::SendStep()
{
    return SendStepRequest(false, false, [this] { CalculateNeedShowTutor(); });
}

engine::Promise<UserOfferFlowers::Answer> UserOfferFlowers6::SpeedUp()
{
    // An unaffordable speed-up rejects without sending a request, so callers need a rejection
    // path.
    if (!CanPaySpeedUp()) {
        return engine::Promise<Answer>::Rejected();
    }
    return SendStepRequest(true, false, [this] { CalculateNeedShowTutor(); });
}

void UserOfferFlowers6::Update(const nlohmann::ordered_json& data)
{
    // The base takes the record first, so the check below reads CurWeek as that record left it.
    UserOfferFlowers::Update(data);
    // A week that began while the player was away is due its start tutorial too.
    if (!_updated) {
        _updated = true;
        CalculateNeedShowTutor();
    }
}

void UserOfferFlowers6::CalculateNeedShowTutor()
{
    // A week still counting down or already completed is not noted. The search below keeps an id
    // from being listed twice.
    if (CurWeek == nullptr || CurWeek->IsCompleted() || CurWeek->StartTimeLeft() > 0) {
        return;
    }
    const int id = CurWeek->Id;
    if (std::find(needShowStartTutorChapters.begin(), needShowStartTutorChapters.end(), id)
        == needShowStartTutorChapters.end()) {
        needShowStartTutorChapters.push_back(id);
    }
}

engine::Promise<void> UserOfferFlowers6::ShowStartTutor()
{
    const int id = CurWeek != nullptr ? CurWeek->Id : -1;
    if (std::find(needShowStartTutorChapters.begin(), needShowStartTutorChapters.end(), id)
        == needShowStartTutorChapters.end()) {
        return engine::Promise<void>::Resolved();
    }
    // The shared pointer keeps the offer alive until the tutorial ends; the id is captured because
    // CurWeek may have changed by then.
    const auto self = std::static_pointer_cast<UserOfferFlowers6>(shared_from_this());
    return FW6Tutor::TutorWindowByWeekStart(id).Then([self, id] {
        auto& pending = self->needShowStartTutorChapters;
        pending.erase(std::remove(pending.begin(), pending.end(), id), pending.end());
    });
}
