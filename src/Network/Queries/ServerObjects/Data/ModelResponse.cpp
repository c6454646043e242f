/*
 * Maps the catalogue answer by joining the data answer's keys to one key for each catalogue
 * section, then instantiates the codec. The mapping treats the sections alike; the type of the
 * bound member decides how each is held, as a table by integer id, as raw JSON or as typed
 * Settings.
 */
#include "Network/Queries/ServerObjects/Data/ModelResponse.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ModelResponse> {
    using R = ModelResponse;
    // A section added to the struct also needs an entry here, since the key list is written by
    // hand. Changing a member from Json to Table changes the shape expected under its key: a Table
    // needs keys that can be read as 32-bit integers, while Json holds the value as it is.
    static constexpr auto Fields = std::tuple_cat(Mapping<DataResponse>::Fields,
        std::make_tuple(Field("Items", &R::Items), Field("Entities", &R::Entities),
            Field("ShopBookmarks", &R::ShopBookmarks), Field("GameLevels", &R::GameLevels), Field("Areas", &R::Areas),
            Field("Contracts", &R::Contracts), Field("Drops", &R::Drops), Field("Expansions", &R::Expansions),
            Field("Settings", &R::Settings), Field("CarOrderSources", &R::CarOrderSources),
            Field("PersOrders", &R::PersOrders), Field("Delivery", &R::Delivery), Field("Teletype", &R::Teletype),
            Field("Market", &R::Market), Field("AchievementGroups", &R::AchievementGroups),
            Field("Achievements", &R::Achievements), Field("CommunitiesData", &R::CommunitiesData),
            Field("AnimalsData", &R::AnimalsData), Field("SportTypes", &R::SportTypes),
            Field("RacingData", &R::RacingData), Field("BeeHiveData", &R::BeeHiveData),
            Field("HedgehogsData", &R::HedgehogsData), Field("SquirrelsData", &R::SquirrelsData),
            Field("DogsData", &R::DogsData), Field("PVPOfferFair", &R::PVPOfferFair),
            Field("AirshipOfferFair", &R::AirshipOfferFair), Field("LotteryData", &R::LotteryData),
            Field("ZooTypes", &R::ZooTypes), Field("ZooData", &R::ZooData),
            Field("AcademyTreeData", &R::AcademyTreeData), Field("ExpeditionData", &R::ExpeditionData),
            Field("FarmerPass", &R::FarmerPass), Field("CollectionBookmarks", &R::CollectionBookmarks),
            Field("Collections", &R::Collections)));
};

template struct engine::json::RecordCodec<ModelResponse>;
