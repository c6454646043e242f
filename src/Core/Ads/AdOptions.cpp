#include "Core/Ads/AdOptions.h"

#include "engine/json/Mapper.h"

std::string AdOptions::ToString() const
{
    return "Adp_id = " + std::to_string(Adp_id) + ", Stm = " + std::to_string(Stm) + ", Tp = " + std::to_string(Tp)
        + ", AdvertParams = " + (AdvertParams ? engine::json::ToText(*AdvertParams) : std::string());
}
