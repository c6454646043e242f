/*
 * Makes the record of an advert view and formats it as text. The start time is copied from the
 * advertising controller when Of is called, so call it before another view changes StartAdvTime.
 */
#include "Core/Ads/AdOptions.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <utility>

AdOptions AdOptions::Of(int adpId, std::optional<Params> advertParams)
{
    const ::AdvertisingController* controller = Game::AdvertisingController();
    AdOptions options;
    options.Adp_id = adpId;
    options.AdvertParams = std::move(advertParams);
    // The server's field is 32 bits wide.
    options.Stm = static_cast<std::int32_t>(controller != nullptr ? controller->StartAdvTime : 0);
    return options;
}

std::string AdOptions::ToString() const
{
    // An empty parameter map is still written as JSON, unlike an absent one.
    return "Adp_id = " + std::to_string(Adp_id) + ", Stm = " + std::to_string(Stm) + ", Tp = " + std::to_string(Tp)
        + ", AdvertParams = " + (AdvertParams ? engine::json::ToText(*AdvertParams) : std::string());
}
