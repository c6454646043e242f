#pragma once
// The store's expansion-file downloader on a machine without it: unavailable
// unless a test makes it available, with or without external storage, and with
// the main file present at once or after some path checks once a fetch began.
// It counts the checks and the fetches.

#include <optional>
#include <string>

class ObbDownloaderStandIn {
public:
    static constexpr const char* EXPANSION_FOLDER = "/storage/emulated/0/Android/obb/com.example.farm";

    // Null where there is no downloader (anything but an Android device).
    static ObbDownloaderStandIn* GetDownloader();

    // None without external storage.
    std::optional<std::string> GetExpansionFilePath() const;
    // None while the main expansion file is missing.
    std::optional<std::string> GetMainOBBPath();
    void FetchOBB();

    static inline bool Available = false;
    static inline bool HasExternalStorage = true;
    static inline bool MainFilePresent = false;
    // After a fetch began, the main file is there from this check on.
    static inline int ChecksUntilPresent = 1;
    static inline int Checks = 0;
    static inline int Fetches = 0;

    static void Reset();

private:
    static std::string MainPath();
};
