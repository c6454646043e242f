/*
 * Carries out single asset loads, their unloading and picture downloads. StartLoad chooses between
 * catalogues and built-in resources and starts a routine that advances with the frames;
 * SettleOnMainThread then resolves its promise, with an empty asset on failure. The Load template
 * puts its promise into _nowLoading through Track before StartLoad and takes it out through Forget
 * when the asset arrives, which lets callers in between share it. Handles of catalogue assets are
 * kept by path until UnloadAddressable releases them.
 */
#include "Core/AssetsManager/AssetsLoader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/AssetReader.h"

#include <stdexcept>

namespace {

void Trace(const std::string& text)
{
    if (AssetsManager::NeedLog) {
        engine::Log::Write(engine::LogLevel::Info, text);
    }
}

// The messages of the exception and of the exceptions nested in it, outermost first.
std::vector<std::string> ExceptionChain(std::exception_ptr error)
{
    std::vector<std::string> messages;
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            messages.emplace_back(exception.what());
            // Cleared first, so the loop ends when nothing is nested and rethrow_if_nested returns
            // normally.
            error = nullptr;
            try {
                std::rethrow_if_nested(exception);
            } catch (...) {
                error = std::current_exception();
            }
        } catch (...) {
            messages.emplace_back("unknown exception");
            error = nullptr;
        }
    }
    return messages;
}

// The warning holds the path and the messages numbered from 1, while the error line has the same
// text for every asset.
void LogFailedAddressable(const std::string& path, const std::exception_ptr& error)
{
    std::string text = "Error while loading Addressable " + path + "\n";
    int number = 1;
    for (const auto& message : ExceptionChain(error)) {
        text += std::to_string(number++) + ": " + message + "\n";
    }
    engine::Log::Write(engine::LogLevel::Warning, text);
    engine::Log::Write(engine::LogLevel::Error, "Error while loading Addressable");
}

void Report(const AssetsLoader::Progress& onProgress, float fraction)
{
    if (onProgress) {
        onProgress(fraction);
    }
}

} // namespace

AssetsLoader::AssetsLoader() = default;

// _alive is declared last and so destroyed first: weak copies of it have expired before the
// routines and the containers go.
AssetsLoader::~AssetsLoader() = default;

engine::ContentCatalogs& AssetsLoader::Library()
{
    return engine::ContentCatalogs::Instance();
}

void AssetsLoader::ReportNotPending(const char* place)
{
    engine::Log::Write(engine::LogLevel::Error, std::string("Promise isn't pending from ") + place);
}

// The promise in the std::any must be the engine::Promise<Loaded<T>> that belongs to type, because
// Load casts it back after comparing only the type. A load of another type under the same path
// replaces the entry; the replaced load still finishes but is no longer shared.
void AssetsLoader::Track(const std::string& path, std::type_index type, int id, std::any promise)
{
    _nowLoading.insert_or_assign(path, InFlight{type, id, std::move(promise)});
}

void AssetsLoader::Forget(const std::string& path, int id)
{
    // If load 7 was replaced by load 8 under the same path, the end of load 7 finds Id 8 and
    // leaves the entry for load 8 in place.
    if (auto found = _nowLoading.find(path); found != _nowLoading.end() && found->second.Id == id) {
        _nowLoading.erase(found);
    }
}

// The place is chosen once: a path found in a catalogue does not fall back to the resources if its
// load fails. The routines keep the address of type, so it must outlive the load.
engine::Promise<engine::Asset> AssetsLoader::StartLoad(const std::string& path, const AssetType& type, Progress onProgress)
{
    engine::Promise<engine::Asset> promise;
    if (LocatesInCatalogs(path, type)) {
        _routines.StartRoutine(LoadFromAddressables(path, &type, std::move(onProgress), promise, 1));
    } else {
        _routines.StartRoutine(LoadFromResources(path, &type, std::move(onProgress), promise));
    }
    return promise;
}

// The type counts as well as the path: a path that the catalogues hold only as another type is
// looked for in the resources.
bool AssetsLoader::LocatesInCatalogs(const std::string& path, const AssetType& type)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return false;
    }
    for (const auto& catalog : Library().Locators()) {
        if (catalog->Locate(path, type.Name)) {
            return true;
        }
    }
    return false;
}

// retries counts the attempts after the first. StartLoad passes 1: a first failure lowers it to 0
// and loops, a second one finds 0 < 1, logs the error and resolves with none.
engine::Routine AssetsLoader::LoadFromAddressables(
    std::string path, const AssetType* type, Progress onProgress, engine::Promise<engine::Asset> promise, int retries)
{
    while (true) {
        Trace("Trying get " + path + " from addressables");
        auto operation = Library().LoadAsset(path, type->Name);
        while (!operation.IsDone()) {
            Report(onProgress, operation.PercentComplete());
            co_await engine::NextFrame{};
        }
        // Reported after failed attempts too, so progress can fall back from 1 when a retry
        // begins.
        Report(onProgress, 1);
        std::exception_ptr error = operation.OperationException();
        if (operation.Status() == engine::ContentStatus::Succeeded) {
            if (engine::Asset asset = type->Read(operation.Result().File)) {
                // One handle is added per successful load, so a path loaded twice holds two, and
                // UnloadAddressable releases both.
                LoadedAddressablesHandle[path].push_back(operation);
                Trace(path + " loaded from addressables");
                SettleOnMainThread(promise, asset, "LoadFromAddressables 1");
                co_return;
            }
            // A file that arrived but can't be read counts as a failed attempt; its operation is
            // not kept among the handles.
            Library().Discard(operation);
            error = std::make_exception_ptr(std::runtime_error(path + " can't be read as " + std::string(type->Name)));
        }
        if (retries < 1) {
            LogFailedAddressable(path, error);
            SettleOnMainThread(promise, {}, "LoadFromAddressables 2");
            co_return;
        }
        Trace("Retrying to get " + path + " from addressables");
        --retries;
    }
}

engine::Routine AssetsLoader::LoadFromResources(
    std::string path, const AssetType* type, Progress onProgress, engine::Promise<engine::Asset> promise)
{
    if (AssetsManager::NeedLog) {
        engine::Log::Write(engine::LogLevel::Debug, "Trying get " + path + " from resources");
    }
    Report(onProgress, 0);
    co_await engine::NextFrame{};
    Report(onProgress, 1);
    engine::Asset asset = engine::Resources::LoadAsset(path);
    if (!asset) {
        Trace(path + " not loaded from resources");
        ReportMissing(path);
        SettleOnMainThread(promise, {}, "LoadFromResources 2");
        co_return;
    }
    // Recorded before the type is compared, so a resource that turns out to have the wrong type is
    // listed too, although its load resolves with none.
    if (std::find(LoadedResources.begin(), LoadedResources.end(), asset) == LoadedResources.end()) {
        LoadedResources.push_back(asset);
    }
    Trace(path + " loaded from resources");
    SettleOnMainThread(promise, asset.Type() == type->Type ? asset : engine::Asset(), "LoadFromResources 1");
}

void AssetsLoader::ReportMissing(const std::string& path)
{
    // insert reports true only for a new path. UnloadAll leaves this set alone, so a path stays
    // silent after its first warning.
    if (_reportedMissing.insert(path).second) {
        engine::Log::Write(engine::LogLevel::Warning, "Asset not found: " + path);
    }
}

// Whether the promise is pending is checked when the queued call runs, not when it is queued.
// place is kept as a bare pointer, so pass a string literal. Nothing here uses the loader itself.
void AssetsLoader::SettleOnMainThread(engine::Promise<engine::Asset> promise, engine::Asset asset, const char* place)
{
    Game::ExecuteOnMainThread([promise, asset, place]() mutable {
        if (!promise.IsPending()) {
            ReportNotPending(place);
            return;
        }
        promise.Resolve(asset);
    });
}

void AssetsLoader::UnloadAddressable(const std::string& path)
{
    Cache.erase(path);
    if (auto handles = LoadedAddressablesHandle.find(path); handles != LoadedAddressablesHandle.end()) {
        for (const auto& handle : handles->second) {
            // Without a configured library nothing is released, but the entry is still erased
            // below.
            if (engine::ContentCatalogs::IsConfigured()) {
                Library().Release(handle);
            }
        }
        LoadedAddressablesHandle.erase(handles);
    }
}

void AssetsLoader::UnloadAddressable(const std::vector<std::string>& paths)
{
    for (const auto& path : paths) {
        UnloadAddressable(path);
    }
}

// Handles of catalogue assets are not touched; they wait for UnloadAddressable.
engine::Promise<void> AssetsLoader::UnloadAll()
{
    Cache.clear();
    LoadedResources.clear();
    return engine::Waits::NextFrame();
}

engine::Promise<AssetsLoader::Loaded<engine::Texture>> AssetsLoader::LoadURLImage(const std::string& url)
{
    engine::Promise<Loaded<engine::Texture>> result;
    if (!engine::ContentCatalogs::IsConfigured()) {
        result.Reject(std::make_exception_ptr(std::runtime_error("Error while loading URL " + url)));
        return result;
    }
    auto download = Library().Download(url);
    _routines.StartRoutine(WatchDownload(download, url, result));
    return result;
}

// Takes its arguments by value, as it outlives the call that starts it. The promise is checked
// before the status, so an already settled one is only logged, whichever way the download ended.
engine::Routine AssetsLoader::WatchDownload(
    engine::ContentOperation<std::string> download, std::string url, engine::Promise<Loaded<engine::Texture>> result)
{
    while (!download.IsDone()) {
        co_await engine::NextFrame{};
    }
    if (!result.IsPending()) {
        ReportNotPending(download.Status() == engine::ContentStatus::Succeeded ? "DownloadImage 1" : "DownloadImage 2");
        co_return;
    }
    if (download.Status() != engine::ContentStatus::Succeeded) {
        result.Reject(std::make_exception_ptr(std::runtime_error("Error while loading URL " + url)));
        co_return;
    }
    result.Resolve(engine::AssetReader::ReadTexture(download.Result()));
}
