#pragma once
// One file's entry in a "getfiles" answer: a fresh copy with its new number,
// or no data when the cached copy is current. A fresh copy with a number is
// cached as the whole answer line it came in; an entry without data is filled
// from that cached line.

#include "Network/Queries/Files/Crc32LoadFileException.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/ServerObjects/StaticData/ILocalDataBridge.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

template <class T>
class CrcJsonData : public ILocalDataBridge {
public:
    std::optional<T> Data;
    std::optional<std::int64_t> Crc32;

    void SaveOrLoadData(const std::string& fileName, std::string_view json) override
    {
        if (Data) {
            Save(fileName, json);
        } else {
            Data = Load(fileName);
        }
    }

private:
    // Without a number the copy is used but not cached. A copy that cannot be
    // written gets the number 0, so the next request asks for it in full.
    void Save(const std::string& fileName, std::string_view json) const
    {
        if (!Crc32) {
            return;
        }
        try {
            FileLoader::SaveFile(fileName, json);
            FileLoader::SetFileCrc(fileName, *Crc32, true);
        } catch (const std::filesystem::filesystem_error&) {
            FileLoader::SetFileCrc(fileName, 0, true);
        } catch (const std::invalid_argument&) {
            FileLoader::SetFileCrc(fileName, 0, true);
        }
    }

    // The cached line's entry for the file, else the cached text read as the
    // data itself. An unusable copy costs every number, so the next request of
    // any file asks for a full copy.
    static T Load(const std::string& fileName)
    {
        std::optional<T> data;
        try {
            if (auto text = FileLoader::ReadFile(fileName)) {
                data = ReadCached(*text, fileName);
            }
        } catch (const std::exception&) {
            data.reset();
        }
        if (!data) {
            Discard(fileName);
            throw Crc32LoadFileException(fileName);
        }
        return std::move(*data);
    }

    static std::optional<T> ReadCached(std::string_view text, std::string_view fileName)
    {
        auto document = engine::json::ParseShared(text);
        if (!document) {
            return std::nullopt;
        }
        auto root = document->Root();
        auto files = root.Find("files");
        engine::json::ReadContext context(nullptr, document);
        std::optional<T> data;
        if (auto entry = files ? files->Find(fileName) : std::nullopt) {
            CrcJsonData saved;
            engine::json::Codec<CrcJsonData>::Read(*entry, saved, context);
            data = std::move(saved.Data);
        }
        if (!data) {
            engine::json::Codec<std::optional<T>>::Read(root, data, context);
        }
        return data;
    }

    static void Discard(const std::string& fileName)
    {
        FileLoader::ClearAllCrc(true);
        FileLoader::Discard(fileName);
    }
};

template <class T>
struct engine::json::Mapping<CrcJsonData<T>> {
    static constexpr auto Fields =
        std::make_tuple(Field("data", &CrcJsonData<T>::Data), Field("crc32", &CrcJsonData<T>::Crc32));
};
