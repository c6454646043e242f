/*
 * Passes the raw answer line to each cached catalogue entry present, collects the names of the
 * files that fail, and runs the base version last.
 */
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Files/Crc32LoadFileException.h"

#include "engine/core/Log.h"

#include <string>

void StaticDataResponse::OnParsed(std::string_view line, float parseTime)
{
    for (const auto& [name, entry] : Files.Data()) {
        // The try is inside the loop, so one bad file does not stop those after it. Any other
        // exception type leaves the method, and the base version does not run.
        try {
            entry->SaveOrLoadData(std::string(name), line);
        } catch (const Crc32LoadFileException& error) {
            engine::Log::Write(engine::LogLevel::Error, std::string(error.what()) + " It is fetched again.");
            InvalidFiles.emplace_back(name);
        }
    }
    BaseApiResponse::OnParsed(line, parseTime);
}

template <>
struct engine::json::Mapping<StaticDataResponse> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("files", &StaticDataResponse::Files)));
};

template struct engine::json::RecordCodec<StaticDataResponse>;
