#pragma once
// The device's cache of the server's data files. For every cached copy it keeps
// the number ("crc32") the server sent with that copy; the client never
// computes a checksum, it sends the number back and the server either sends a
// new copy or nothing. The numbers live in "files_crc.dat" beside the copies,
// each copy in a file named after the data file. All state is class-wide.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class FileLoader {
public:
    using CrcMap = std::map<std::string, std::int64_t, std::less<>>;

    static constexpr std::string_view TAG = "[FileLoader] ";
    static constexpr std::string_view CRC_FILE = "files_crc.dat";

    // Makes the one instance over `folder` (the cache folder) when there is
    // none, and loads the numbers; later calls change nothing.
    static void Init(std::filesystem::path folder);
    static bool IsInited();
    // Forgets the instance and its numbers in memory; the files stay.
    static void Free();

    // Reads "files_crc.dat" unless the numbers are loaded already; a file that
    // is absent or unreadable gives no numbers.
    static void LoadCrcs();
    // 0 when there is no number for the name, or when `checkFileExists` is set
    // and the cached copy is gone.
    static std::int64_t GetCrc(std::string_view fileName, bool checkFileExists);
    static void SetFileCrc(std::string_view fileName, std::int64_t crc, bool needSave);
    static void ClearAllCrc(bool needSave);
    static const CrcMap& All();

    // Replaces the cached copy. Throws std::invalid_argument for a name that is
    // not a plain file name (so no name leaves the folder) and
    // std::filesystem::filesystem_error when the copy cannot be written.
    static void SaveFile(std::string_view fileName, std::string_view data);
    // The cached copy; none when there is none. Throws as SaveFile does.
    static std::optional<std::string> ReadFile(std::string_view fileName);
    // Removes a cached copy that proved unusable, so it is asked for in full;
    // nothing for a name that could not name a copy.
    static void Discard(std::string_view fileName);

private:
    static const std::filesystem::path& Folder();
    static std::filesystem::path PathOf(std::string_view fileName);
    static void SaveCrcs();
    static void Info(const std::string& text);

    static inline std::optional<std::filesystem::path> _folder;
    static inline std::optional<CrcMap> _all;
};
