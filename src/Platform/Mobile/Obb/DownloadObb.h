#pragma once
// The expansion-file step of the start: before the game object is made, the
// main expansion file must be on the device; when it is missing the store's
// downloader fetches it and the step resolves once the file is there.

#include "Platform/Mobile/Obb/ObbDownloaderStandIn.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>
#include <string_view>

class DownloadObb {
public:
    static constexpr std::string_view TAG = "[OBB] ";
    static constexpr float CHECK_PERIOD = 0.3f;

    DownloadObb() = default;
    virtual ~DownloadObb();
    DownloadObb(const DownloadObb&) = delete;
    DownloadObb& operator=(const DownloadObb&) = delete;

    // Resolved once the main expansion file is there (at once when the build
    // uses none, or off Android); rejected without external storage. A call
    // while a download runs joins it.
    engine::Promise<void> DownloadOBB();

private:
    void CheckMainPath();

    ObbDownloaderStandIn* m_obbDownloader = nullptr;
    std::optional<engine::Promise<void>> currentLoaderPromise;
    engine::Disposable timer;
};
