/*
 * Plays the store's downloader from static settings: FetchOBB restarts the check count, and
 * GetMainOBBPath makes the file appear once enough checks have followed.
 */
#include "Platform/Mobile/Obb/ObbDownloaderStandIn.h"

ObbDownloaderStandIn* ObbDownloaderStandIn::GetDownloader()
{
    static ObbDownloaderStandIn downloader;
    return Available ? &downloader : nullptr;
}

std::optional<std::string> ObbDownloaderStandIn::GetExpansionFilePath() const
{
    return HasExternalStorage ? std::optional<std::string>(EXPANSION_FOLDER) : std::nullopt;
}

std::optional<std::string> ObbDownloaderStandIn::GetMainOBBPath()
{
    ++Checks;
    // With ChecksUntilPresent at 2, the first check after a fetch gives none and the second gives
    // the path; without a fetch the file never appears by itself.
    if (!MainFilePresent && Fetches > 0 && Checks >= ChecksUntilPresent) {
        MainFilePresent = true;
    }
    return MainFilePresent ? std::optional<std::string>(MainPath()) : std::nullopt;
}

void ObbDownloaderStandIn::FetchOBB()
{
    ++Fetches;
    Checks = 0;
}

std::string ObbDownloaderStandIn::MainPath() { return std::string(EXPANSION_FOLDER) + "/main.obb"; }

void ObbDownloaderStandIn::Reset()
{
    Available = false;
    HasExternalStorage = true;
    MainFilePresent = false;
    ChecksUntilPresent = 1;
    Checks = 0;
    Fetches = 0;
}
