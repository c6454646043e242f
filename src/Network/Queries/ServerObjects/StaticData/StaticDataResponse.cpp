#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"

#include "engine/json/RecordCodec.h"

#include <string>

void StaticDataResponse::OnParsed(std::string_view line, float parseTime)
{
    for (const auto& [name, entry] : Files.Data()) {
        entry->SaveOrLoadData(std::string(name), line);
    }
    BaseApiResponse::OnParsed(line, parseTime);
}

template <>
struct engine::json::Mapping<StaticDataResponse> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("files", &StaticDataResponse::Files)));
};

template struct engine::json::RecordCodec<StaticDataResponse>;
