// Arbitrary bytes as a "getfiles" answer line with the device's cache: up to
// the first NUL byte the line, up to the second "files_crc.dat", after it the
// cached copy of every file the line names. The line is read by the catalogue's
// operation, its fresh copies cached and its current ones taken from the cache
// as the client takes them, and the files applied to a new catalogue and to
// the party's static sets. An unusable cached copy (Crc32LoadFileException)
// and a file that does not convert (thrown after logging) are the documented
// ends; a crash, a read out of bounds or another escaping exception is a fault.

#include "FuzzGame.h"

#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The part up to the next NUL byte; the text moves past it.
std::string_view NextPart(std::string_view& text)
{
    const std::size_t end = text.find('\0');
    const std::string_view part = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return part;
}

void StartCache(std::string_view crcFile)
{
    FileLoader::Free();
    std::filesystem::remove_all(FuzzGame::CacheFolder());
    std::filesystem::create_directories(FuzzGame::CacheFolder());
    if (!crcFile.empty()) {
        std::ofstream(FuzzGame::CacheFolder() / FileLoader::CRC_FILE, std::ios::binary) << crcFile;
    }
    FileLoader::Init(FuzzGame::CacheFolder());
}

void CacheCopies(StaticDataResponse& answer, std::string_view copy)
{
    for (const auto& [name, entry] : answer.Files.Data()) {
        try {
            FileLoader::SaveFile(name, copy);
        } catch (const std::invalid_argument&) {
            // A name that is not a plain file name has no cached copy.
        }
    }
}

void LoadCatalogue(StaticDataResponse& answer, std::string_view line)
{
    try {
        answer.OnParsed(line, 0);
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(answer);
    } catch (const std::runtime_error&) {
        // Crc32LoadFileException or StaticDataReadException, both logged.
    }
}

// The party's own files of the same line, read into the party's sets and asked.
void LoadPartyFiles(const StaticDataResponse& answer)
{
    try {
        PartyStaticData party;
        party.LoadWithCrc(answer);
        if (party.PartyStatic != nullptr) {
            for (int type = 0; type <= 5; ++type) {
                party.PartyStatic->IsHavePremium(type);
            }
            party.PartyStatic->GetStorageItemTypes();
        }
    } catch (const std::runtime_error&) {
        // StaticDataReadException, logged.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzGame::EnsureStarted();
    static const StaticDataOperation operation(StaticDataFiles::Files("gpg"));
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view line = NextPart(text);
    const std::string_view crcFile = NextPart(text);
    StartCache(crcFile);
    std::shared_ptr<BaseResponse> record;
    try {
        record = operation.ReadResponse(line);
    } catch (const std::runtime_error&) {
        return 0;
    }
    auto& answer = static_cast<StaticDataResponse&>(*record);
    if (!text.empty()) {
        CacheCopies(answer, text);
    }
    LoadCatalogue(answer, line);
    LoadPartyFiles(answer);
    return 0;
}
