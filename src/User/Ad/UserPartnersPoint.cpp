/*
 * Builds a partner from its server record and answers whether its network can serve a given kind
 * of advert. Each availability question passes through ReadyWith, then ReadyPartner, then Partner,
 * so permission, a network of that name and its start are checked before the test for the kind.
 * The network is looked up anew on each call and not kept, so the answer follows its present
 * state.
 */
#include "User/Ad/UserPartnersPoint.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAdPartner.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"

std::shared_ptr<UserPartnersPoint> UserPartnersPoint::Of(const ServerAdPartner& record, UserAdPoint& owner)
{
    auto partner = std::make_shared<UserPartnersPoint>();
    partner->ServerPoint = record.PointId;
    partner->PartnerName = record.Name;
    partner->ServAvailable = record.Available;
    // A plain pointer: the partner does not keep its point alive, so Owner may be used only while
    // the point exists.
    partner->Owner = &owner;
    // Without a reward, RewardItems keeps its default empty list. With one, Items is taken as it
    // is and may be absent; HaveServerReward is false in both cases.
    if (record.Reward) {
        partner->RewardItems = record.Reward->Items;
        partner->YouGotItemsTextKey = record.Reward->TranslKey;
        partner->YouGotItemsTextArgs = record.Reward->TranslArgs.value_or(std::vector<std::string>{});
    }
    return partner;
}

bool UserPartnersPoint::HasPartner() const { return Partner() != nullptr; }

AbstractMobileAdvertising* UserPartnersPoint::Partner() const
{
    const ::AdvertisingController* controller = Game::AdvertisingController();
    if (controller == nullptr) {
        return nullptr;
    }
    auto found = controller->Partners.find(PartnerName);
    return found == controller->Partners.end() ? nullptr : found->second.Get();
}

AbstractMobileAdvertising* UserPartnersPoint::ReadyPartner() const
{
    AbstractMobileAdvertising* partner = ServAvailable ? Partner() : nullptr;
    return partner != nullptr && partner->Inited ? partner : nullptr;
}

// The test is a plain function pointer, so the lambdas passed in cannot capture anything.
bool UserPartnersPoint::ReadyWith(bool (*loaded)(const AbstractMobileAdvertising&)) const
{
    AbstractMobileAdvertising* partner = ReadyPartner();
    return partner != nullptr && loaded(*partner);
}

bool UserPartnersPoint::IsRewardAvailable() const
{
    return ReadyWith([](const AbstractMobileAdvertising& p) { return p.IsRewardLoadedReactive.Value(); });
}

bool UserPartnersPoint::IsInterstitialAvailable() const
{
    return ReadyWith([](const AbstractMobileAdvertising& p) { return p.IsInterstitialLoadedReactive.Value(); });
}

bool UserPartnersPoint::IsOfferwallAvailable() const
{
    return ReadyWith([](const AbstractMobileAdvertising& p) { return p.IsOfferwallLoadedReactive.Value(); });
}

bool UserPartnersPoint::IsBannerPossible() const
{
    return ReadyWith([](const AbstractMobileAdvertising& p) { return p.IsBannerPossible(); });
}

bool UserPartnersPoint::IsNativeBannerPosible() const
{
    return ReadyWith([](const AbstractMobileAdvertising& p) { return p.IsNativeBannerPosible(); });
}

std::string UserPartnersPoint::YouGotItemsText() const
{
    return YouGotItemsTextKey.empty() ? std::string() : Game::Localize(YouGotItemsTextKey, YouGotItemsTextArgs);
}
