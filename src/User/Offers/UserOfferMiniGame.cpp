#include "User/Offers/UserOfferMiniGame.h"

#include "UI/HUD/Offers/MiniGameIcon.h"
#include "User/Offers/OfferIconTemplate.h"

#include <stdexcept>

engine::Promise<OfferIcon*> UserOfferMiniGame::GetIcon()
{
    const std::string path(ICON_TEMPLATE);
    MiniGameIcon* icon = OfferIconTemplate::Instantiate<MiniGameIcon>(path);
    if (icon == nullptr) {
        return engine::Promise<OfferIcon*>::Rejected(std::make_exception_ptr(std::runtime_error("No offer icon " + path)));
    }
    icon->SetData(shared_from_this());
    return engine::Promise<OfferIcon*>::Resolved(icon);
}
