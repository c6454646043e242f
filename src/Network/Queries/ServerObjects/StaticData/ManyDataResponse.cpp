/*
 * Turns a mini-games' settings answer into complete data: OnParsed filters the entries, then
 * passes each one either to Save, which caches its fresh data, or to Load, which fills it from the
 * cache. Both work through FileLoader, which keeps the texts and their numbers. The Mapping
 * specializations tie the two structs to their JSON keys.
 */
#include "Network/Queries/ServerObjects/StaticData/ManyDataResponse.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Files/Crc32LoadFileException.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/ServerObjects/StaticData/RequestedFiles.h"

#include "engine/json/Mapper.h"

#include <filesystem>
#include <stdexcept>

namespace {

// Expects file.Data to be set, because it is dereferenced here; OnParsed checks that before the
// call.
void Save(const std::string& name, const ManyDataResponseFile& file)
{
    try {
        FileLoader::SaveFile(name, engine::json::ToText(*file.Data));
        // The number is set after the text is written, so a write that throws does not leave the
        // new number recorded. An entry without a number is still written, with 0.
        FileLoader::SetFileCrc(name, file.Crc32.value_or(0), true);
    } catch (const std::filesystem::filesystem_error&) {
        FileLoader::SetFileCrc(name, 0, true);
    } catch (const std::invalid_argument&) {
        FileLoader::SetFileCrc(name, 0, true);
    }
}

// A missing or unreadable copy fails the command as the other file commands
// do, rather than leaving the caller without data.
engine::json::Value Load(const std::string& name)
{
    std::optional<engine::json::Value> data;
    try {
        if (auto text = FileLoader::ReadFile(name)) {
            data = engine::json::Parse(*text);
        }
    } catch (const std::exception&) {
        data.reset();
    }
    // A JSON null counts as no data, just like a missing file or a read that threw.
    if (!data || data->is_null()) {
        FileLoader::ClearAllCrc(true);
        FileLoader::Discard(name);
        throw Crc32LoadFileException(name);
    }
    return std::move(*data);
}

} // namespace

void ManyDataResponse::OnParsed(std::string_view line, float parseTime)
{
    // Filtering comes first so that Save and Load see requested names only. A throw from Load ends
    // the loop, leaving later entries unhandled and the base OnParsed uncalled.
    KeepRequestedFiles(Files, RequestedFiles);
    for (auto& [name, file] : Files) {
        if (file.Data) {
            Save(name, file);
        } else {
            file.Data = Load(name);
        }
    }
    BaseApiResponse::OnParsed(line, parseTime);
}

template <>
struct engine::json::Mapping<ManyDataResponseFile> {
    using R = ManyDataResponseFile;
    static constexpr auto Fields = std::make_tuple(Field("data", &R::Data), Field("crc32", &R::Crc32));
};

template <>
struct engine::json::Mapping<ManyDataResponse> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("files", &ManyDataResponse::Files)));
};

template struct engine::json::RecordCodec<ManyDataResponseFile>;
template struct engine::json::RecordCodec<ManyDataResponse>;
