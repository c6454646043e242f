#pragma once
// Loads every asset of the game by path: from the loaded content catalogues
// when one of them holds the path as that asset type, else from the built-in
// resources. Loads of a path under way are shared, successful loads can be
// kept in Cache, a failing catalogue load is tried once more, and nothing
// rejects for a missing asset: it resolves with none (logged once per path).
// It also loads the content catalogues themselves (AssetsLoader.Catalogs.cpp).
// Main thread only; needs a running application, whose frames move the loads on.

#include "Core/AssetsManager/AssetManagerCache.h"
#include "Core/AssetsManager/AssetType.h"
#include "Utils/TypeName.h"

#include "engine/core/Promise.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/io/ContentCatalogs.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Texture.h"

#include <any>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

class AssetsLoader {
public:
    using Progress = std::function<void(float)>;
    template <typename T>
    using Loaded = std::shared_ptr<const T>;
    template <typename T>
    using LoadedMap = std::map<std::string, Loaded<T>>;

    AssetsLoader();
    ~AssetsLoader();
    AssetsLoader(const AssetsLoader&) = delete;
    AssetsLoader& operator=(const AssetsLoader&) = delete;

    // Assets kept by path.
    AssetManagerCache Cache;
    // The library handles of assets loaded from catalogues, released by path.
    std::map<std::string, std::vector<engine::ContentCatalogs::AssetOperation>, std::less<>> LoadedAddressablesHandle;
    // Every built-in resource loaded, each once.
    std::vector<engine::Asset> LoadedResources;

    // --- Assets

    // The asset, or none when no catalogue and no built-in resource has it as a T.
    template <typename T>
    engine::Promise<Loaded<T>> Load(const std::string& path, Progress onProgress = nullptr);
    // All at once; the map holds every path, none included.
    template <typename T>
    engine::Promise<LoadedMap<T>> Load(const std::vector<std::string>& paths, Progress onProgress = nullptr);
    // As Load, and an asset that came is kept in Cache.
    template <typename T>
    engine::Promise<Loaded<T>> LoadAndCache(const std::string& path, Progress onProgress = nullptr);
    template <typename T>
    engine::Promise<LoadedMap<T>> LoadAndCache(const std::vector<std::string>& paths, Progress onProgress = nullptr);
    template <typename T>
    engine::Promise<std::pair<std::string, Loaded<T>>> LoadWithName(const std::string& path);
    // The built-in resource, at once.
    template <typename T>
    Loaded<T> LoadSync(const std::string& path) const
    {
        return engine::Resources::LoadAsset(path).As<T>();
    }

    // Forgets the path in Cache and releases what the catalogues loaded for it.
    void UnloadAddressable(const std::string& path);
    void UnloadAddressable(const std::vector<std::string>& paths);
    // Empties Cache and the built-in list; resolved on the next frame.
    engine::Promise<void> UnloadAll();
    // A picture from the web; rejected with "Error while loading URL " + url when it does not download.
    engine::Promise<Loaded<engine::Texture>> LoadURLImage(const std::string& url);

    // --- Content catalogues (AssetsLoader.Catalogs.cpp)

    // Every key of the catalogue known at initialisation.
    std::set<std::string, std::less<>> AddressableKeys;
    // Window templates of that catalogue by the last segment of their key.
    std::map<std::string, std::string, std::less<>> AddressableWindows;

    // Initialises the library, indexes its keys and window templates, then calls onComplete.
    engine::ContentCatalogs::CatalogOperation AddressableInit(std::function<void()> onComplete);
    // Resolved when every catalogue has loaded, one after another or, with
    // AssetsManager::FAST_LOAD, all at once. With Game::DeleteCachedCatalogsIfError
    // a failed set is loaded once more after the catalogue cache was wiped.
    engine::Promise<void> LoadAdditionContentCatalog(const std::vector<std::string>& catalogNames, Progress onProgress = nullptr);
    // One catalogue, local (the library's runtime folder) or remote; rejected
    // with the library's exception. A name that is not a plain file name is refused.
    engine::Promise<void> LoadAdditionContentCatalog(const std::string& catalogName, Progress onProgress = nullptr, bool local = false);
    // One catalogue from the local copy when its ".hash" equals the remote one,
    // else from the server; a first-time failure wipes the catalogue cache.
    engine::Promise<void> LoadAdditionContentCatalogClearOnError(
        const std::string& catalogName, Progress onProgress = nullptr, bool local = false, bool firstTime = true);
    // Never rejects.
    engine::Promise<void> UpdateContentCatalogs(Progress onProgress = nullptr);
    // The catalogue key of the window class's template.
    template <typename Window>
    std::optional<std::string> TryGetPathByType() const
    {
        return TryGetPathByName(ShortTypeName(typeid(Window)));
    }
    std::optional<std::string> TryGetPathByName(std::string_view windowName) const;

    // The folder of this platform's catalogues on the content server, from the
    // setting FARM_CONTENT_PLATFORM ("desktop" unless set).
    static std::string BuildTarget();
    // "android" and "desktop" give "Android", "iphone" "iOS", "webgl" "WebGL",
    // "wsa" "WSAPlayer"; anything else throws std::out_of_range.
    static std::string BuildTargetOf(std::string_view platform);

    // Where the local copies of catalogues and their hashes are: the read-only
    // data folder's "Catalogs".
    static inline std::filesystem::path ReadOnlyDataFolder;

private:
    struct InFlight {
        std::type_index Type;
        int Id;
        std::any Promise;
    };

    engine::Promise<engine::Asset> StartLoad(const std::string& path, const AssetType& type, Progress onProgress);
    void Track(const std::string& path, std::type_index type, int id, std::any promise);
    // Only the load recorded under the path: a load of another type may have replaced it.
    void Forget(const std::string& path, int id);
    static void ReportNotPending(const char* place);
    static bool LocatesInCatalogs(const std::string& path, const AssetType& type);
    engine::Routine LoadFromAddressables(std::string path, const AssetType* type, Progress onProgress,
        engine::Promise<engine::Asset> promise, int retries);
    engine::Routine LoadFromResources(std::string path, const AssetType* type, Progress onProgress, engine::Promise<engine::Asset> promise);
    engine::Routine WatchDownload(
        engine::ContentOperation<std::string> download, std::string url, engine::Promise<Loaded<engine::Texture>> result);
    void ReportMissing(const std::string& path);
    static void SettleOnMainThread(engine::Promise<engine::Asset> promise, engine::Asset asset, const char* place);

    // Catalogues
    struct CatalogSet;
    engine::Promise<void> LoadCatalogOnce(const std::string& catalogName, Progress onProgress, bool local);
    engine::Promise<void> LoadClearOnError(const std::string& catalogName, Progress onProgress, bool local, bool firstTime, bool wipeOnFailure);
    engine::Promise<void> RunPlainSet(std::shared_ptr<CatalogSet> set);
    engine::Promise<void> RunClearOnErrorSet(std::shared_ptr<CatalogSet> set, bool firstTime);
    using LoadOne = std::function<engine::Promise<void>(const std::string& catalogName)>;
    static engine::Promise<void> OneAfterAnother(const std::vector<std::string>& names, const LoadOne& loadOne);
    // Settles once every load has settled: rejected with the first failure.
    static engine::Promise<void> AllSettled(const std::vector<std::string>& names, const LoadOne& loadOne);
    static Progress ProgressOf(const std::shared_ptr<CatalogSet>& set, const std::string& catalogName);
    engine::Promise<std::string> ChooseCatalogLocation(const std::string& catalogName, const std::string& base);
    // Reports the operation's fraction at once and on every frame until it is done, then 1, then calls onDone.
    engine::Routine Watch(std::function<bool()> isDone, std::function<float()> fraction, Progress onProgress, std::function<void()> onDone);
    template <typename T>
    void Watch(const engine::ContentOperation<T>& operation, Progress onProgress, std::function<void()> onDone)
    {
        _routines.StartRoutine(Watch([operation] { return operation.IsDone(); }, [operation] { return operation.PercentComplete(); },
            std::move(onProgress), std::move(onDone)));
    }
    void IndexKeys(const engine::ContentCatalog& catalog);
    void ClearCataloghandles();
    void ClearExistingCatalog();
    // ResourcesLoadServerPath + "/" + BuildTarget() + "/", also given to the library for its entries.
    static std::string RemoteBase();
    engine::Promise<std::optional<std::string>> FetchText(const std::string& location) const;
    static engine::ContentCatalogs& Library();

    std::map<std::string, InFlight, std::less<>> _nowLoading;
    std::set<std::string, std::less<>> _reportedMissing;
    std::vector<engine::ContentCatalogs::CatalogOperation> _catalogHandles;
    engine::RoutineRunner _routines;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

template <typename T>
engine::Promise<AssetsLoader::Loaded<T>> AssetsLoader::Load(const std::string& path, Progress onProgress)
{
    using Result = engine::Promise<Loaded<T>>;
    const std::type_index type = typeid(T);
    if (auto found = _nowLoading.find(path); found != _nowLoading.end() && found->second.Type == type) {
        return std::any_cast<Result>(found->second.Promise);
    }
    Result result;
    if (auto cached = Cache.find(path); cached != Cache.end()) {
        result.Resolve(cached->second.template As<T>());
        return result;
    }
    Track(path, type, result.Id(), result);
    StartLoad(path, AssetType::Of<T>(), std::move(onProgress))
        .Done([this, alive = std::weak_ptr<int>(_alive), path, result](const engine::Asset& asset) mutable {
            if (!alive.expired()) {
                Forget(path, result.Id());
            }
            if (!result.IsPending()) {
                ReportNotPending("Load<T>(string path, Action<float> onProgress = null)");
                return;
            }
            result.Resolve(asset.template As<T>());
        });
    return result;
}

template <typename T>
engine::Promise<AssetsLoader::LoadedMap<T>> AssetsLoader::Load(const std::vector<std::string>& paths, Progress onProgress)
{
    struct Gathered {
        LoadedMap<T> Assets;
        std::size_t Left;
        float Done = 0;
    };
    engine::Promise<LoadedMap<T>> result;
    auto gathered = std::make_shared<Gathered>(Gathered{{}, paths.size()});
    auto finish = [result, gathered, onProgress]() mutable {
        if (onProgress) {
            onProgress(1);
        }
        if (!result.IsPending()) {
            ReportNotPending("Load<T>");
            return;
        }
        result.Resolve(gathered->Assets);
    };
    if (paths.empty()) {
        finish();
        return result;
    }
    const float step = 1.0f / static_cast<float>(paths.size());
    for (const auto& path : paths) {
        LoadWithName<T>(path).Done([gathered, onProgress, finish, step](const std::pair<std::string, Loaded<T>>& loaded) mutable {
            gathered->Assets[loaded.first] = loaded.second;
            gathered->Done += step;
            if (onProgress) {
                onProgress(gathered->Done);
            }
            if (--gathered->Left == 0) {
                finish();
            }
        });
    }
    return result;
}

template <typename T>
engine::Promise<AssetsLoader::Loaded<T>> AssetsLoader::LoadAndCache(const std::string& path, Progress onProgress)
{
    return Load<T>(path, std::move(onProgress)).Then([this, alive = std::weak_ptr<int>(_alive), path](const Loaded<T>& asset) {
        // A failed load is not kept: the next load of the path tries again.
        if (asset && !alive.expired()) {
            Cache.insert_or_assign(path, engine::Asset::Of(asset));
        }
        return asset;
    });
}

template <typename T>
engine::Promise<AssetsLoader::LoadedMap<T>> AssetsLoader::LoadAndCache(const std::vector<std::string>& paths, Progress onProgress)
{
    return Load<T>(paths, std::move(onProgress)).Then([this, alive = std::weak_ptr<int>(_alive)](const LoadedMap<T>& assets) {
        if (!alive.expired()) {
            Cache.Add<T>(assets);
        }
        return assets;
    });
}

template <typename T>
engine::Promise<std::pair<std::string, AssetsLoader::Loaded<T>>> AssetsLoader::LoadWithName(const std::string& path)
{
    return Load<T>(path).Then([path](const Loaded<T>& asset) { return std::pair<std::string, Loaded<T>>(path, asset); });
}
