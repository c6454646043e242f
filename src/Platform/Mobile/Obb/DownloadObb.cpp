/*
 * Makes sure the main expansion file is on the device, fetching it when absent. DownloadOBB
 * answers at once when nothing needs fetching or nothing can be fetched; otherwise it starts the
 * fetch and a repeating timer, whose CheckMainPath looks for the file and resolves the shared
 * promise.
 */
#include "Platform/Mobile/Obb/DownloadObb.h"

#include "BuildSettings/BuildSettings.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace {

void LogObb(engine::LogLevel level, std::string_view text)
{
    engine::Log::Write(level, std::string(DownloadObb::TAG) + std::string(text));
}

} // namespace

// The timer's callback holds a raw this, so it must stop with the object.
DownloadObb::~DownloadObb() { timer.Dispose(); }

engine::Promise<void> DownloadObb::DownloadOBB()
{
    if (!BuildSettings::IsUsingObb()) {
        return engine::Promise<void>::Resolved();
    }
    if (currentLoaderPromise && currentLoaderPromise->IsPending()) {
        return *currentLoaderPromise;
    }
    if (ObbDownloaderStandIn::GetDownloader() == nullptr) {
        LogObb(engine::LogLevel::Info, "The expansion-file downloader works only on an Android device");
        return engine::Promise<void>::Resolved();
    }
    m_obbDownloader = ObbDownloaderStandIn::GetDownloader();
    if (!m_obbDownloader->GetExpansionFilePath()) {
        const std::string error = std::string(TAG) + "External storage is not available!";
        engine::Log::Write(engine::LogLevel::Error, error);
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(error)));
    }
    if (m_obbDownloader->GetMainOBBPath()) {
        return engine::Promise<void>::Resolved();
    }
    // A fresh pending promise, stored before the timer starts because CheckMainPath resolves this
    // member.
    currentLoaderPromise = engine::Promise<void>();
    LogObb(engine::LogLevel::Info, "Loading OBB...");
    m_obbDownloader->FetchOBB();
    timer = engine::FrameStreams::Interval(CHECK_PERIOD, [this] { CheckMainPath(); });
    return *currentLoaderPromise;
}

void DownloadObb::CheckMainPath()
{
    const std::optional<std::string> mainPath = m_obbDownloader->GetMainOBBPath();
    LogObb(engine::LogLevel::Info, "mainPath: " + mainPath.value_or(""));
    // No path yet: the next tick, 0.3 seconds later, looks again.
    if (!mainPath) {
        return;
    }
    // Stopped first, so no later tick resolves the promise a second time.
    timer.Dispose();
    currentLoaderPromise->Resolve();
}
