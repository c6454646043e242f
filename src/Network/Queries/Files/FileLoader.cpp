/*
 * Keeps the cached files and the table of their numbers, which is read from disk once and then
 * served from memory. Paths are built through one check that refuses names with a folder part, and
 * writes go to a temporary file first. Init must come first, as no path can be built without the
 * folder. Saving a copy does not touch its number: the caller records that separately with
 * SetFileCrc.
 */
#include "Network/Queries/Files/FileLoader.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

bool IsPlainFileName(std::string_view name)
{
    // The length 3 is explicit because the set ends in a null character, which a plain conversion
    // from the literal would drop.
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Written beside the target and renamed over it, so a copy is either the old
// one or the new one whole, never a torn mix.
void WriteWhole(const std::filesystem::path& path, std::string_view text)
{
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test, so a failed flush also counts as a failed write and the old copy
        // is not replaced.
        file.close();
        if (!file) {
            ThrowFileError("Can't write file", temporary);
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

void FileLoader::Init(std::filesystem::path folder)
{
    if (IsInited()) {
        return;
    }
    _folder = std::move(folder);
    LoadCrcs();
}

bool FileLoader::IsInited()
{
    return _folder.has_value();
}

void FileLoader::Free()
{
    _folder.reset();
    _all.reset();
}

void FileLoader::LoadCrcs()
{
    if (_all) {
        return;
    }
    Folder(); // a bad call before Init throws here, not as an unreadable file below
    // Set before reading, so a missing or unreadable file leaves an empty table and is not tried
    // again on the next call.
    _all.emplace();
    std::optional<std::string> text;
    try {
        text = ReadFile(CRC_FILE);
    } catch (const std::exception& error) {
        engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + " " + error.what());
    }
    if (!text) {
        return;
    }
    if (auto numbers = engine::json::FromText<CrcMap>(*text)) {
        _all = std::move(*numbers);
    } else {
        engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + " " + std::string(CRC_FILE) + " is unreadable");
    }
}

std::int64_t FileLoader::GetCrc(std::string_view fileName, bool checkFileExists)
{
    // With the copy gone the result is 0, even if the table still holds a number such as 42 for
    // it.
    if (checkFileExists) {
        std::error_code error;
        if (!IsPlainFileName(fileName) || !std::filesystem::is_regular_file(PathOf(fileName), error)) {
            return 0;
        }
    }
    const auto& all = All();
    auto found = all.find(fileName);
    return found == all.end() ? 0 : found->second;
}

void FileLoader::SetFileCrc(std::string_view fileName, std::int64_t crc, bool needSave)
{
    // Loads first because a save writes the whole table: starting from an empty one would wipe the
    // other files' numbers.
    LoadCrcs();
    _all->insert_or_assign(std::string(fileName), crc);
    if (needSave) {
        SaveCrcs();
        Info(std::string(fileName) + " crc32 = " + std::to_string(crc));
    }
}

void FileLoader::ClearAllCrc(bool needSave)
{
    // An empty table counts as loaded, so the old numbers are not read back before Free; without
    // `needSave` they stay on disk.
    _all.emplace();
    if (needSave) {
        SaveCrcs();
    }
}

const FileLoader::CrcMap& FileLoader::All()
{
    LoadCrcs();
    return *_all;
}

void FileLoader::SaveFile(std::string_view fileName, std::string_view data)
{
    WriteWhole(PathOf(fileName), data);
    Info(std::string(fileName) + " saved!");
}

void FileLoader::Discard(std::string_view fileName)
{
    if (!IsPlainFileName(fileName)) {
        return;
    }
    // Taking an error code keeps a failed removal from throwing. The copy's number stays in the
    // table.
    std::error_code ignored;
    std::filesystem::remove(PathOf(fileName), ignored);
}

std::optional<std::string> FileLoader::ReadFile(std::string_view fileName)
{
    auto path = PathOf(fileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Without the open check, a file that could not be opened would pass for an empty one, which
    // is a valid result.
    if (!file.is_open() || file.bad()) {
        ThrowFileError("Can't read file", path);
    }
    return text;
}

const std::filesystem::path& FileLoader::Folder()
{
    if (!_folder) {
        throw std::logic_error(std::string(TAG) + "Init has not been called");
    }
    return *_folder;
}

std::filesystem::path FileLoader::PathOf(std::string_view fileName)
{
    if (!IsPlainFileName(fileName)) {
        throw std::invalid_argument(std::string(TAG) + "Not a plain file name: \"" + std::string(fileName) + "\"");
    }
    return Folder() / std::string(fileName);
}

// A failure to save the numbers loses nothing of this run; the next start
// asks again for what it cannot vouch for.
void FileLoader::SaveCrcs()
{
    try {
        WriteWhole(PathOf(CRC_FILE), engine::json::ToText(*_all));
    } catch (const std::exception& error) {
        engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + " " + error.what());
    }
}

void FileLoader::Info(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " " + text);
}
