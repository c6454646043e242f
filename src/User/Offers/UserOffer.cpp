/*
 * Keeps one offer's state from partial records and answers the HUD's questions about it. Nothing
 * here switches a finished offer off: availability is worked out from TimeEnd against the game
 * clock at the moment of asking. A record's end time and a server rule both write TimeEnd, and the
 * later write wins. Place, hiding and grouping are not stored but looked up in the user's group
 * section on each call. Purchases go through the bank, which is given the referrer first and the
 * position after.
 */
#include "User/Offers/UserOffer.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Bank/UserBank.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include <algorithm>

namespace {

// The HUD checks its icons again.
void RaiseUpdateOfferIcons()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UpdateOfferIcons());
    }
}

} // namespace

UserOffer::UserOffer(int id) : Id(id) {}

void UserOffer::Update(const nlohmann::ordered_json& data)
{
    const auto record = engine::json::FromJson<ServerOffer>(data);
    if (record.IconId) {
        IconId = record.IconId;
    }
    if (record.Type) {
        Type = *record.Type;
    }
    // TimeEnd is a moment on the server clock, while Time below is a length that waits until
    // ActivateByServerRule adds it to the current time.
    if (record.TimeEnd) {
        TimeEnd = *record.TimeEnd;
    }
    if (record.TranslKey) {
        TranslKey = record.TranslKey;
    }
    if (record.Time) {
        ActiveTimeForServerRule = *record.Time;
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
    // An empty icon id counts as none, so offer 12 with an empty IconId gives
    // "img/offers/offer_icon_12".
    return "img/offers/offer_icon_" + (IconId && !IconId->empty() ? *IconId : std::to_string(Id));
}

// Clamped so that a past or unset end reads as 0; IsAvailable needs at least 1.
std::int64_t UserOffer::TimeLeft() const { return std::max<std::int64_t>(TimeEnd - GameTime::Now(), 0); }

int UserOffer::SortIndex() const
{
    const auto group = Group();
    return group ? group->SortId : 1;
}

bool UserOffer::HideFromPanel() const
{
    const auto group = Group();
    return group && group->HideFromPanel;
}

bool UserOffer::IsGroup() const
{
    const auto group = Group();
    return group && group->IsGrouping;
}

std::optional<GroupOfferData> UserOffer::Group() const
{
    // Without a user or a group section there is no group, which gives SortIndex 1 and makes
    // HideFromPanel and IsGroup false.
    const UserData* user = Game::User.get();
    return user != nullptr && user->GroupsOffers != nullptr ? user->GroupsOffers->GetOfferGroup(Id, Type)
                                                            : std::nullopt;
}

std::string UserOffer::TimeLeftString() const
{
    const std::int64_t left = TimeLeft();
    return left < 1 ? Game::Localize("completed") : TextFormatting::GetCharNumericTime(left, true, 2, false, false);
}

engine::Promise<OfferIcon*> UserOffer::GetIcon()
{
    // The explicit template argument matters: a plain GetIcon() would pick this same method and
    // recurse.
    return GetIcon<OfferIcon>();
}

void UserOffer::OnAdd()
{
    // OnAdd can come again, for instance when a second panel takes the icon; the check keeps the
    // promise from being resolved twice.
    if (PromiseAdd.IsPending()) {
        PromiseAdd.Resolve();
    }
}

std::string UserOffer::TextKey(std::string_view prefix) const
{
    // Unlike the icon id, an empty TranslKey is used as it stands and leaves the bare prefix. With
    // no key, offer 12 gets "offer_title_12".
    return std::string(prefix) + (TranslKey ? *TranslKey : std::to_string(Id));
}

std::string UserOffer::Title() const { return Game::Localize(TextKey("offer_title_")); }

std::string UserOffer::Desc() const { return Game::Localize(TextKey("offer_desc_")); }

void UserOffer::BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError)
{
    // A null position gets an empty referrer here because BuyWithRef rejects it before the bank is
    // touched.
    const std::string ref = userBankItem != nullptr ? GetBankRefForItem(*userBankItem) : std::string();
    BuyWithRef(userBankItem, ref, std::move(onComplete), std::move(onError));
}

void UserOffer::BuyWithRef(const UserBankItem* userBankItem, const std::string& ref, Callback onComplete, Callback onError)
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (userBankItem == nullptr || bank == nullptr) {
        if (onError) {
            onError();
        }
        return;
    }
    // Buy takes no referrer of its own, so it has to be set on the bank beforehand.
    bank->SetRef(ref);
    bank->Buy(*userBankItem, std::move(onComplete), std::move(onError));
}

void UserOffer::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    GameLogger::warning("not implemented for " + ClassName());
}

engine::Promise<void> UserOffer::TryToShowWindow()
{
    GameLogger::warning("not implemented for " + ClassName());
    return engine::Promise<void>::Resolved();
}

std::string UserOffer::ToString() const { return ClassName() + " " + std::to_string(Id) + " (" + Type + ")"; }

void UserOffer::ActivateByServerRule()
{
    NeedShow = true;
    // With the clock at 1000 and 600 seconds to run, the offer ends at 1600. TimeEnd is set before
    // the event so that icons checked during it find the offer running.
    TimeEnd = GameTime::Now() + ActiveTimeForServerRule;
    RaiseUpdateOfferIcons();
}

void UserOffer::ActivateByServerRuleNoTime()
{
    // TimeEnd stays as it was, so the offer becomes visible only if its present end time still
    // lies ahead.
    NeedShow = true;
    RaiseUpdateOfferIcons();
}

std::vector<UserOffer::BankItemPtr> UserOffer::BankItemsToList() const
{
    std::vector<BankItemPtr> items;
    items.reserve(BankItems.size());
    for (const auto& [positionId, item] : BankItems) {
        // Null entries are copied too: the beagle offer leaves one in its slot after a purchase,
        // so callers must check each position.
        items.push_back(item);
    }
    return items;
}

std::string UserOffer::GetBankRefForItem(const UserBankItem& userBankItem) const
{
    // The number is the position's id, not the offer's: prefix "bpb_offer_" and position 7 give
    // "bpb_offer_7".
    return bankRef() + std::to_string(userBankItem.Id);
}
