#include "User/Offers/UserOffer.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "User/Offers/OfferIconTemplate.h"
#include "Utils/TextFormatting.h"

#include <algorithm>

UserOffer::UserOffer(int id, std::string_view type, bool isStoryOffer)
    : Id(id), Type(type), _isStoryOffer(isStoryOffer)
{
}

void UserOffer::Update(const nlohmann::ordered_json& data)
{
    const auto record = engine::json::FromJson<ServerOffer>(data);
    if (!record.IconId.empty()) {
        IconId = record.IconId;
    }
    if (!record.TranslKey.empty()) {
        TranslKey = record.TranslKey;
    }
    if (record.TimeEnd) {
        TimeEnd = record.TimeEnd;
    }
}

void UserOffer::OnCreate()
{
    if (::OffersController* controller = OffersController::OfHud()) {
        controller->TriggerEventOnCreate(this);
    }
}

std::string UserOffer::GetOfferIconPath() const
{
    return "img/offers/offer_icon_" + (IconId.empty() ? std::to_string(Id) : IconId);
}

std::int64_t UserOffer::TimeLeft() const
{
    return TimeEnd ? std::max<std::int64_t>(*TimeEnd - GameTime::Now(), 0) : 0;
}

std::string UserOffer::TimeLeftString() const
{
    const std::int64_t left = TimeLeft();
    return left <= 0 ? Game::Localize("completed") : TextFormatting::GetNumericTime(left);
}

engine::Promise<OfferIcon*> UserOffer::GetIcon()
{
    return OfferIconTemplate::Create<OfferIcon>(IconTemplate(), shared_from_this());
}

void UserOffer::OnAdd()
{
    if (AddPromise.IsPending()) {
        AddPromise.Resolve();
    }
}

engine::Promise<void> UserOffer::TryToShowWindow()
{
    GameLogger::warning("not implemented for " + ClassName());
    return engine::Promise<void>::Resolved();
}

void UserOffer::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    GameLogger::warning("not implemented for " + ClassName());
}

std::string UserOffer::ToString() const { return ClassName() + " " + std::to_string(Id) + " (" + Type + ")"; }
