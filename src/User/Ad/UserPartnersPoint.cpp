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
    partner->Owner = &owner;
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
    return found == controller->Partners.end() ? nullptr : found->second.get();
}

AbstractMobileAdvertising* UserPartnersPoint::ReadyPartner() const
{
    AbstractMobileAdvertising* partner = ServAvailable ? Partner() : nullptr;
    return partner != nullptr && partner->Inited ? partner : nullptr;
}

bool UserPartnersPoint::ReadyWith(bool AbstractMobileAdvertising::*loaded) const
{
    AbstractMobileAdvertising* partner = ReadyPartner();
    return partner != nullptr && partner->*loaded;
}

bool UserPartnersPoint::IsRewardAvailable() const
{
    AbstractMobileAdvertising* partner = ReadyPartner();
    return partner != nullptr && partner->IsRewardLoadedReactive.Value();
}

bool UserPartnersPoint::IsInterstitialAvailable() const { return ReadyWith(&AbstractMobileAdvertising::IsInterstitialLoaded); }

bool UserPartnersPoint::IsOfferwallAvailable() const { return ReadyWith(&AbstractMobileAdvertising::IsOfferwallLoaded); }

bool UserPartnersPoint::IsBannerPossible() const { return ReadyWith(&AbstractMobileAdvertising::IsBannerPossible); }

bool UserPartnersPoint::IsNativeBannerPosible() const { return ReadyWith(&AbstractMobileAdvertising::IsNativeBannerPossible); }

std::string UserPartnersPoint::YouGotItemsText() const
{
    return YouGotItemsTextKey.empty() ? std::string() : Game::Localize(YouGotItemsTextKey, YouGotItemsTextArgs);
}
