#pragma once
// The content library: the catalogues of downloadable assets the game has
// loaded, and the loads of those assets. A catalogue is read from a local file
// or downloaded; a downloaded one is kept in the catalogue cache together with
// its ".hash" file and read from there while the server's hash is unchanged.
// Downloaded asset files are kept in the cache folder. Process-wide, main
// thread only; downloads go through the fetch function it is configured with.

#include "engine/core/Promise.h"
#include "engine/io/ContentCatalog.h"
#include "engine/io/ContentOperation.h"
#include "engine/io/Http.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An asset located and at hand: its entry and the local file to read it from
// (for a template, the name of the template registered in code).
struct ContentAsset {
    ContentEntry Entry;
    std::string File;
};

class ContentCatalogs {
public:
    using Fetch = std::function<Promise<HttpResponse>(const std::string& url)>;
    using CatalogOperation = ContentOperation<std::shared_ptr<const ContentCatalog>>;
    using AssetOperation = ContentOperation<ContentAsset>;

    struct Options {
        // GET of a URL; a library without one fails every download.
        Fetch Fetcher;
        // The catalogues shipped with the game; "catalog.json" there is the one
        // Initialize gives.
        std::filesystem::path RuntimeFolder;
        // The catalogue cache is made under it.
        std::filesystem::path PersistentFolder;
        // Downloaded asset files are kept under it.
        std::filesystem::path CacheFolder;
    };

    static constexpr std::string_view RuntimeCatalog = "catalog.json";
    static constexpr std::string_view CatalogCacheName = "ContentCatalogs";
    static constexpr std::string_view FileCacheName = "ContentFiles";
    // The entry type whose path names a template registered in code.
    static constexpr std::string_view TemplateType = "Template";
    static constexpr float CatalogWaitSeconds = 10.0f;
    static constexpr float HashWaitSeconds = 5.0f;

    // The process-wide library; Configure replaces it (and its loaded catalogues).
    static void Configure(Options options);
    static bool IsConfigured();
    // std::logic_error before Configure.
    static ContentCatalogs& Instance();

    explicit ContentCatalogs(Options options);
    ~ContentCatalogs();
    ContentCatalogs(const ContentCatalogs&) = delete;
    ContentCatalogs& operator=(const ContentCatalogs&) = delete;

    // The value of "{RemoteLoadPath}" in entry paths.
    std::string RemoteLoadPath;

    // Done at once: the runtime catalogue (added to the locators) when the
    // runtime folder has one, else an empty catalogue. Later calls give the same.
    CatalogOperation Initialize();
    // A "http://" or "https://" URL is downloaded (or read from the cache while
    // its hash is unchanged); anything else is a local file.
    CatalogOperation LoadContentCatalog(const std::string& url);
    // Downloads again every downloaded catalogue whose hash changed. It always
    // succeeds, with the locations updated; a failure is logged and the
    // catalogue kept as it was.
    ContentOperation<std::vector<std::string>> UpdateCatalogs();
    // Takes the catalogue of that load out of the locators.
    void Release(const CatalogOperation& handle);
    // The loaded catalogues, in the order they were loaded.
    std::vector<std::shared_ptr<const ContentCatalog>> Locators() const;

    // The first loaded catalogue that locates the key as that type gives the
    // entry; a downloaded file is kept and not fetched again.
    AssetOperation LoadAsset(const std::string& key, std::string_view type);
    void Release(const AssetOperation& handle);
    // Releases a load whose file proved unreadable and deletes the file when it
    // is a downloaded copy, so the next load downloads it again.
    void Discard(const AssetOperation& handle);
    // Downloads the URL into the file cache (again each time) and gives the file.
    ContentOperation<std::string> Download(const std::string& url);
    // Asset loads that succeeded and were not released.
    std::size_t HeldAssets() const { return _heldAssets.size(); }
    // Done at once: the bytes the key's files still need to download. Fails for
    // a key no catalogue holds.
    ContentOperation<std::int64_t> GetDownloadSize(const std::string& key);

    const std::filesystem::path& RuntimePath() const { return _options.RuntimeFolder; }
    std::filesystem::path CatalogCacheFolder() const;

    static bool IsRemote(std::string_view url);
    // A GET through the fetch function; without one, a failed answer.
    Promise<HttpResponse> Get(const std::string& url) const;
    // The same for a catalogue or its hash, which are small: with a running
    // loop, no answer within CatalogWaitSeconds (HashWaitSeconds for a hash) of
    // unscaled time is a connection error, so that a silent server soon brings
    // the error screen.
    Promise<HttpResponse> GetCatalogFile(const std::string& url) const;

private:
    struct Loaded {
        CatalogOperation Handle;
        std::shared_ptr<const ContentCatalog> Catalog;
        // For a downloaded catalogue: its hash when it was loaded.
        std::string Hash;
    };
    struct CachedCatalog {
        std::filesystem::path Manifest;
        std::filesystem::path Hash;
    };

    void DownloadCatalog(const std::string& url, CatalogOperation operation);
    void OnRemoteHash(const std::string& url, const std::optional<std::string>& remoteHash, CatalogOperation operation);
    void OnManifest(const std::string& url, const std::optional<std::string>& remoteHash, const HttpResponse& response,
        CatalogOperation operation);
    void CheckForUpdate(std::size_t index, std::shared_ptr<std::vector<std::string>> updated,
        std::shared_ptr<int> remaining, ContentOperation<std::vector<std::string>> operation);
    // False, logged, when the new manifest does not read; the old one stays.
    bool ReplaceCatalog(const CatalogOperation& handle, const std::string& url, const std::string& hash, const HttpResponse& response);
    void Finish(const CatalogOperation& operation, std::shared_ptr<const ContentCatalog> catalog, std::string hash);
    void DownloadFile(const std::string& location, ContentAsset asset, AssetOperation operation);
    void Hold(const AssetOperation& operation, ContentAsset asset);
    // Runs `action` only while this library is alive.
    template <typename F>
    auto WhileAlive(F action);

    CachedCatalog CacheOf(const std::string& url) const;
    std::filesystem::path FileCacheOf(const std::string& location) const;
    std::string Resolve(const ContentEntry& entry, const ContentCatalog& catalog) const;

    Options _options;
    std::vector<Loaded> _loaded;
    std::vector<AssetOperation> _heldAssets;
    std::optional<CatalogOperation> _initialized;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace engine
