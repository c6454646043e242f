#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"

#include <string>

void StaticDataResponse::OnParsed(std::string_view line, float parseTime)
{
    for (const auto& [name, entry] : Files.Data()) {
        entry->SaveOrLoadData(std::string(name), line);
    }
    BaseApiResponse::OnParsed(line, parseTime);
}
