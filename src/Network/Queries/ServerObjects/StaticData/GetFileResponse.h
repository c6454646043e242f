#pragma once
// The answer of the single-file and file-list commands: an entry per file,
// each a fresh copy to cache or a note that the cached copy is current.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/StaticData/CrcJsonData.h"
#include "Network/Queries/ServerObjects/StaticData/RequestedFiles.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class T>
struct GetFileResponse : BaseApiResponse {
    engine::json::OrderedMap<std::string, CrcJsonData<T>> Files;
    // The single file's name; none for a list.
    std::optional<std::string> FileName;
    // The answer line.
    std::string OriginalJson;
    // Set by the operation before the line is handled.
    std::vector<std::string> RequestedFiles;

    // The data of the entry named FileName; null when there is none.
    const T* File() const
    {
        auto found = FileName ? Files.find(*FileName) : Files.end();
        return found != Files.end() && found->second.Data ? &*found->second.Data : nullptr;
    }

    // Drops entries that were not asked for, then caches or loads the others in
    // map order. Throws Crc32LoadFileException for an unusable cached copy.
    void OnParsed(std::string_view line, float parseTime) override
    {
        OriginalJson = std::string(line);
        KeepRequestedFiles(Files, RequestedFiles);
        for (auto& [name, entry] : Files) {
            entry.SaveOrLoadData(name, OriginalJson);
        }
        BaseApiResponse::OnParsed(line, parseTime);
    }
};

template <class T>
struct engine::json::Mapping<GetFileResponse<T>> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("files", &GetFileResponse<T>::Files)));
};

// Files are read as plain JSON values only: that reader, with the base answer's
// fields, is compiled once in GetFileResponse.cpp.
extern template struct engine::json::RecordCodec<GetFileResponse<engine::json::Value>>;
