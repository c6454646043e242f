/*
 * Builds the file list that the file operations send. Ask pairs each name with the number
 * FileLoader gives for it, and the mapping writes those pairs under "files".
 */
#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Files/FileLoader.h"

engine::json::Value GetFilesRequest::Write() const { return engine::json::ToJson(*this); }

std::vector<CRC32File> GetFilesRequest::Ask(const std::vector<std::string>& names)
{
    std::vector<CRC32File> files;
    files.reserve(names.size());
    // One entry per name, in the same order and with duplicates kept, so an empty list gives an
    // empty result.
    for (const auto& name : names) {
        files.push_back({name, FileLoader::GetCrc(name, true)});
    }
    return files;
}

template <>
struct engine::json::Mapping<GetFilesRequest> {
    using R = GetFilesRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("files", &R::files)); });
};

template struct engine::json::RecordCodec<GetFilesRequest>;
