#include "User/Ad/UserPartnersPoint.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"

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

bool UserPartnersPoint::IsRewardAvailable() const
{
    AbstractMobileAdvertising* partner = ServAvailable ? Partner() : nullptr;
    return partner != nullptr && partner->Inited && partner->IsRewardLoadedReactive.Value();
}
