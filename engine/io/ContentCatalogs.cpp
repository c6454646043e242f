/*
 * Loads content catalogues and the assets they list, and keeps downloaded copies of both on disk.
 * Calls return an operation: local files settle it before the call returns, remote ones from a
 * promise callback. Finished catalogues enter _loaded in the order they complete, and asset
 * loading, size queries and updates work from that list, so a catalogue must have finished before
 * its keys are found. Operations also serve as handles, and Release and ReplaceCatalog find their
 * entry by comparing them. Configure has to run before Instance.
 */
#include "engine/io/ContentCatalogs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/io/Crypt.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The one library of the process, empty until Configure fills it.
std::unique_ptr<ContentCatalogs>& Process()
{
    static std::unique_ptr<ContentCatalogs> library;
    return library;
}

std::exception_ptr Failure(const std::string& message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

// None when the file cannot be opened or a read fails; an empty file gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() ? std::nullopt : std::optional(std::move(text));
}

// Through a file beside it, so a reader never sees half a file.
bool WriteText(const std::filesystem::path& file, std::string_view text)
{
    std::error_code error;
    // A failure here is not checked by itself, because opening the temporary file then fails and
    // is reported below.
    std::filesystem::create_directories(file.parent_path(), error);
    // The suffix is added to the whole name, so "a.json" is written as "a.json.part" in the same
    // folder, which lets the rename stay within one file system.
    const auto temporary = std::filesystem::path(file).concat(".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            Log::Write(LogLevel::Warning, "Content cache: " + file.string() + " could not be written");
            return false;
        }
    }
    // The stream's block has ended, so the file is closed before it takes the final name and
    // replaces an older copy.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Write(LogLevel::Warning, "Content cache: " + file.string() + " could not be written: " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool WriteBody(const std::filesystem::path& file, const HttpResponse& response)
{
    return WriteText(file, std::string_view(reinterpret_cast<const char*>(response.Body.data()), response.Body.size()));
}

// Hash files often end in a line break, which must not count in comparisons. " ab\n" has its first
// kept character at 1 and its last at 2, so 2 - 1 + 1 = 2 characters stay.
std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "a/catalog.json" gives "a/catalog.hash"; a name without that ending has ".hash" added.
// GetCatalogFile picks its time limit by this ending.
std::string HashUrlOf(const std::string& url)
{
    constexpr std::string_view json = ".json";
    if (url.ends_with(json)) {
        return url.substr(0, url.size() - json.size()) + ".hash";
    }
    return url + ".hash";
}

std::string LocalPath(std::string_view location)
{
    constexpr std::string_view scheme = "file://";
    return std::string(location.starts_with(scheme) ? location.substr(scheme.size()) : location);
}

bool HasScheme(std::string_view location)
{
    return location.find("://") != std::string_view::npos;
}

std::string Replace(std::string text, std::string_view variable, std::string_view value)
{
    // The search goes on behind the inserted value, so a value that contains the variable itself
    // cannot keep the loop running. The variable must not be empty.
    for (auto at = text.find(variable); at != std::string::npos; at = text.find(variable, at + value.size())) {
        text.replace(at, variable.size(), value);
    }
    return text;
}

// The folder part of a URL or of a file path, with its trailing separator.
std::string FolderOf(const std::string& location)
{
    // "a/b/c.json" gives "a/b/". Without a slash the result is empty, and a path joined to it
    // stays relative to the working directory.
    const auto slash = location.find_last_of('/');
    return slash == std::string::npos ? std::string() : location.substr(0, slash + 1);
}

// The response's own error text comes first; without one the status is named, as in "status 404".
std::string ErrorOf(const HttpResponse& response)
{
    return response.Error.empty() ? "status " + std::to_string(response.StatusCode) : response.Error;
}

} // namespace

void ContentCatalogs::Configure(Options options)
{
    // A second call destroys the previous library, so references obtained from Instance before it
    // must not be used afterwards.
    Process() = std::make_unique<ContentCatalogs>(std::move(options));
}

bool ContentCatalogs::IsConfigured()
{
    return Process() != nullptr;
}

ContentCatalogs& ContentCatalogs::Instance()
{
    if (!Process()) {
        throw std::logic_error("the content library is not configured");
    }
    return *Process();
}

ContentCatalogs::ContentCatalogs(Options options) : _options(std::move(options)) {}

ContentCatalogs::~ContentCatalogs() = default;

// Wraps a callback so that it does nothing once this library is destroyed. The wrapper keeps a
// weak_ptr to _alive, which does not prolong the library's life but shows whether it has ended.
// Callbacks that capture this and wait for a download have to go through it.
template <typename F>
auto ContentCatalogs::WhileAlive(F action)
{
    return [alive = std::weak_ptr<int>(_alive), action = std::move(action)](const auto&... arguments) mutable {
        if (!alive.expired()) {
            action(arguments...);
        }
    };
}

ContentCatalogs::CatalogOperation ContentCatalogs::Initialize()
{
    // Later calls get the first call's operation, so the runtime catalogue is read and listed
    // once.
    if (_initialized) {
        return *_initialized;
    }
    CatalogOperation operation;
    const auto file = _options.RuntimeFolder / RuntimeCatalog;
    std::string error;
    std::shared_ptr<const ContentCatalog> catalog;
    if (const auto text = ReadText(file)) {
        catalog = ContentCatalog::Parse(*text, file.string(), error);
        if (!catalog) {
            Log::Write(LogLevel::Warning, "Content library: " + error);
        }
    }
    if (catalog) {
        Finish(operation, catalog, {});
    } else {
        // A missing or unreadable runtime catalogue does not fail the start: the operation
        // succeeds with an empty catalogue, which is not added to _loaded.
        operation.Succeed(std::make_shared<const ContentCatalog>(file.string()));
    }
    _initialized = operation;
    return operation;
}

ContentCatalogs::CatalogOperation ContentCatalogs::LoadContentCatalog(const std::string& url)
{
    CatalogOperation operation;
    if (IsRemote(url)) {
        DownloadCatalog(url, operation);
        return operation;
    }
    const auto text = ReadText(LocalPath(url));
    // Stands when the file cannot be read; Parse replaces it when the text is there but is no
    // catalogue.
    std::string error = "Unable to load content catalog " + url + ": no such file";
    auto catalog = text ? ContentCatalog::Parse(*text, url, error) : nullptr;
    if (catalog) {
        Finish(operation, std::move(catalog), {});
    } else {
        operation.Fail(Failure(error));
    }
    return operation;
}

void ContentCatalogs::DownloadCatalog(const std::string& url, CatalogOperation operation)
{
    GetCatalogFile(HashUrlOf(url)).Done(WhileAlive([this, url, operation](const HttpResponse& response) mutable {
        // A server that does not answer for the hash would not answer for the catalogue either.
        if (response.Result == HttpResult::ConnectionError) {
            operation.Fail(Failure("Unable to load content catalog " + url + ": " + ErrorOf(response)));
            return;
        }
        std::optional<std::string> hash;
        if (response.IsOk()) {
            // An answer other than success leaves the hash unset. The manifest is then downloaded
            // without looking at the cached copy, and it is not cached either.
            hash = Trimmed(response.Text());
        }
        OnRemoteHash(url, hash, operation);
    }));
}

void ContentCatalogs::OnRemoteHash(const std::string& url, const std::optional<std::string>& remoteHash, CatalogOperation operation)
{
    const CachedCatalog cache = CacheOf(url);
    const auto cachedHash = ReadText(cache.Hash);
    // The cached manifest is used when its stored hash equals the server's. An empty remote hash
    // proves nothing about the copy and so does not match.
    if (remoteHash && !remoteHash->empty() && cachedHash && Trimmed(*cachedHash) == *remoteHash) {
        std::string error;
        const auto text = ReadText(cache.Manifest);
        if (auto catalog = text ? ContentCatalog::Parse(*text, url, error) : nullptr) {
            Finish(operation, std::move(catalog), *remoteHash);
            return;
        }
        // A cached copy that does not read is dropped and downloaded again.
        std::error_code ignored;
        std::filesystem::remove(cache.Manifest, ignored);
        std::filesystem::remove(cache.Hash, ignored);
    }
    GetCatalogFile(url).Done(WhileAlive([this, url, remoteHash, operation](const HttpResponse& response) {
        OnManifest(url, remoteHash, response, operation);
    }));
}

void ContentCatalogs::OnManifest(const std::string& url, const std::optional<std::string>& remoteHash,
    const HttpResponse& response, CatalogOperation operation)
{
    if (!response.IsOk()) {
        operation.Fail(Failure("Unable to load content catalog " + url + ": " + ErrorOf(response)));
        return;
    }
    std::string error;
    const std::string text = response.Text();
    auto catalog = ContentCatalog::Parse(text, url, error);
    if (!catalog) {
        operation.Fail(Failure("Unable to load content catalog " + url + ": " + error));
        return;
    }
    const CachedCatalog cache = CacheOf(url);
    // Without a hash the copy could not be checked later, so it is not kept. The manifest is
    // written before its hash: if the second write does not happen, the old hash beside it differs
    // from the server's and leads to a new download. The other order could pair a new hash with an
    // old manifest.
    if (remoteHash && !remoteHash->empty() && WriteText(cache.Manifest, text)) {
        WriteText(cache.Hash, *remoteHash);
    }
    // An empty stored hash differs from any hash the server offers later, so the next update check
    // fetches the manifest.
    Finish(operation, std::move(catalog), remoteHash.value_or(""));
}

void ContentCatalogs::Finish(const CatalogOperation& operation, std::shared_ptr<const ContentCatalog> catalog, std::string hash)
{
    // Listed before the operation completes, so whoever reacts to the completion can already load
    // assets from the catalogue or release it.
    _loaded.push_back({operation, catalog, std::move(hash)});
    operation.Succeed(std::move(catalog));
}

ContentOperation<std::vector<std::string>> ContentCatalogs::UpdateCatalogs()
{
    ContentOperation<std::vector<std::string>> operation;
    auto updated = std::make_shared<std::vector<std::string>>();
    // Starts at 1 for the loop itself, so checks that end at once cannot complete the operation
    // early. With two such catalogues it runs 1, 2, 1, 2, 1, and the decrement after the loop
    // brings it to 0. With no remote catalogue that same decrement completes the operation with an
    // empty list.
    auto remaining = std::make_shared<int>(1);
    for (std::size_t i = 0; i < _loaded.size(); ++i) {
        if (IsRemote(_loaded[i].Catalog->Location())) {
            ++*remaining;
            CheckForUpdate(i, updated, remaining, operation);
        }
    }
    if (--*remaining == 0) {
        operation.Succeed(*updated);
    }
    return operation;
}

void ContentCatalogs::CheckForUpdate(std::size_t index, std::shared_ptr<std::vector<std::string>> updated,
    std::shared_ptr<int> remaining, ContentOperation<std::vector<std::string>> operation)
{
    // Copied out now because _loaded may grow or shrink before the answers arrive, which would
    // make the index point elsewhere.
    const CatalogOperation handle = _loaded[index].Handle;
    const std::string url = _loaded[index].Catalog->Location();
    const std::string loadedHash = _loaded[index].Hash;
    // Each path of a check has to end here exactly once, or the shared count would miss zero or
    // reach it too soon. A failed check counts as finished too, so the update as a whole succeeds
    // and lists just the catalogues that were replaced.
    auto finishOne = [updated, remaining, operation]() mutable {
        if (--*remaining == 0) {
            operation.Succeed(*updated);
        }
    };
    auto onManifest = [this, handle, url, updated, finishOne](const std::string& hash, const HttpResponse& response) mutable {
        if (ReplaceCatalog(handle, url, hash, response)) {
            updated->push_back(url);
        }
        finishOne();
    };
    GetCatalogFile(HashUrlOf(url)).Done(WhileAlive([this, url, loadedHash, finishOne, onManifest](const HttpResponse& response) mutable {
        const std::string hash = Trimmed(response.Text());
        // No usable hash or an unchanged one both mean that the loaded catalogue stays.
        if (!response.IsOk() || hash.empty() || hash == loadedHash) {
            finishOne();
            return;
        }
        GetCatalogFile(url).Done(WhileAlive([hash, onManifest](const HttpResponse& manifest) mutable { onManifest(hash, manifest); }));
    }));
}

bool ContentCatalogs::ReplaceCatalog(
    const CatalogOperation& handle, const std::string& url, const std::string& hash, const HttpResponse& response)
{
    // Looked up again by handle, because the catalogue may have been released during the download.
    auto loaded = std::find_if(_loaded.begin(), _loaded.end(), [&](const Loaded& entry) { return entry.Handle == handle; });
    std::string error = ErrorOf(response);
    const std::string text = response.Text();
    auto catalog = response.IsOk() ? ContentCatalog::Parse(text, url, error) : nullptr;
    // A failed download or a manifest that does not parse leaves the loaded catalogue and the
    // cached files as they were.
    if (!catalog) {
        Log::Write(LogLevel::Warning, "Content library: the update of " + url + " failed: " + error);
        return false;
    }
    if (loaded == _loaded.end()) {
        return false;
    }
    // Swaps the pointer and leaves the old catalogue untouched, so lists returned earlier by
    // Locators still hold the old one.
    loaded->Catalog = std::move(catalog);
    loaded->Hash = hash;
    const CachedCatalog cache = CacheOf(url);
    if (WriteText(cache.Manifest, text)) {
        WriteText(cache.Hash, hash);
    }
    return true;
}

void ContentCatalogs::Release(const CatalogOperation& handle)
{
    // Takes the catalogue out of later lookups. The cached files stay, and others who share the
    // catalogue keep it alive.
    std::erase_if(_loaded, [&](const Loaded& loaded) { return loaded.Handle == handle; });
}

std::vector<std::shared_ptr<const ContentCatalog>> ContentCatalogs::Locators() const
{
    std::vector<std::shared_ptr<const ContentCatalog>> locators;
    for (const auto& loaded : _loaded) {
        locators.push_back(loaded.Catalog);
    }
    return locators;
}

ContentCatalogs::AssetOperation ContentCatalogs::LoadAsset(const std::string& key, std::string_view type)
{
    AssetOperation operation;
    // The first catalogue in load order that has the key as this type decides. If its file is
    // missing, the load fails without trying later catalogues.
    for (const auto& loaded : _loaded) {
        const ContentEntry* entry = loaded.Catalog->Locate(key, type);
        if (entry == nullptr) {
            continue;
        }
        // A template has no file, so its entry's path is passed on unresolved as the name of the
        // template.
        if (entry->Type == TemplateType) {
            Hold(operation, {*entry, entry->Path});
            return operation;
        }
        const std::string location = Resolve(*entry, *loaded.Catalog);
        if (IsRemote(location)) {
            DownloadFile(location, {*entry, FileCacheOf(location).string()}, operation);
        } else if (const std::string file = LocalPath(location); std::filesystem::is_regular_file(file)) {
            Hold(operation, {*entry, file});
        } else {
            operation.Fail(Failure("Unable to load " + key + ": no file " + file));
        }
        return operation;
    }
    operation.Fail(Failure("No location of " + key + " as " + std::string(type) + " in the loaded catalogues"));
    return operation;
}

void ContentCatalogs::DownloadFile(const std::string& location, ContentAsset asset, AssetOperation operation)
{
    // A copy already in the cache is used without asking the server. Files are named by the digest
    // of their location, so new content at the same location is not noticed until the copy is
    // removed, for instance by Discard.
    if (std::filesystem::is_regular_file(asset.File)) {
        Hold(operation, std::move(asset));
        return;
    }
    Get(location).Done(WhileAlive([this, location, asset, operation](const HttpResponse& response) {
        if (!response.IsOk()) {
            operation.Fail(Failure("Unable to download " + location + ": " + ErrorOf(response)));
            return;
        }
        if (!WriteBody(asset.File, response)) {
            operation.Fail(Failure("Unable to keep " + location + " in " + asset.File));
            return;
        }
        Hold(operation, asset);
    }));
}

void ContentCatalogs::Hold(const AssetOperation& operation, ContentAsset asset)
{
    // Recorded before completing, so the asset can be released as soon as its completion is seen.
    _heldAssets.push_back(operation);
    operation.Succeed(std::move(asset));
}

void ContentCatalogs::Release(const AssetOperation& handle)
{
    // Removes a single matching record and does nothing for a handle that is not held, such as one
    // that failed or was already released.
    if (auto held = std::find(_heldAssets.begin(), _heldAssets.end(), handle); held != _heldAssets.end()) {
        _heldAssets.erase(held);
    }
}

void ContentCatalogs::Discard(const AssetOperation& handle)
{
    Release(handle);
    // There is a result to read only after success.
    if (handle.Status() != ContentStatus::Succeeded) {
        return;
    }
    const fs::path file = handle.Result().File;
    // Deletes just files that lie directly in the download cache. Local assets and templates carry
    // other paths and are left alone.
    if (file.parent_path() == _options.CacheFolder / FileCacheName) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

// Unlike DownloadFile, this fetches even when a cached copy exists and overwrites it. The result
// is the path of the file, and nothing is added to the held assets.
ContentOperation<std::string> ContentCatalogs::Download(const std::string& url)
{
    ContentOperation<std::string> operation;
    const std::string file = FileCacheOf(url).string();
    Get(url).Done(WhileAlive([url, file, operation](const HttpResponse& response) {
        if (!response.IsOk()) {
            operation.Fail(Failure("Unable to download " + url + ": " + ErrorOf(response)));
        } else if (!WriteBody(file, response)) {
            operation.Fail(Failure("Unable to keep " + url + " in " + file));
        } else {
            operation.Succeed(file);
        }
    }));
    return operation;
}

ContentOperation<std::int64_t> ContentCatalogs::GetDownloadSize(const std::string& key)
{
    ContentOperation<std::int64_t> operation;
    bool known = false;
    std::int64_t bytes = 0;
    // Adds up all types of the key in all loaded catalogues, counting remote files that are not
    // cached yet. A remote entry of 2048 bytes beside a cached one of 500 gives 2048. A known key
    // with nothing left to fetch gives 0, while an unknown key fails.
    for (const auto& loaded : _loaded) {
        for (const ContentEntry* entry : loaded.Catalog->Find(key)) {
            known = true;
            // Templates get an empty location, which is not remote and so adds nothing.
            const std::string location = entry->Type == TemplateType ? std::string() : Resolve(*entry, *loaded.Catalog);
            if (IsRemote(location) && !std::filesystem::is_regular_file(FileCacheOf(location))) {
                bytes += entry->Size;
            }
        }
    }
    if (known) {
        operation.Succeed(bytes);
    } else {
        operation.Fail(Failure("No catalogue holds " + key));
    }
    return operation;
}

std::filesystem::path ContentCatalogs::CatalogCacheFolder() const
{
    return _options.PersistentFolder / CatalogCacheName;
}

bool ContentCatalogs::IsRemote(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

// Named by the URL's digest: the URL comes from the server and must not choose the file.
ContentCatalogs::CachedCatalog ContentCatalogs::CacheOf(const std::string& url) const
{
    const std::string stem = Md5Hex(url);
    return {CatalogCacheFolder() / (stem + ".json"), CatalogCacheFolder() / (stem + ".hash")};
}

// LoadAsset, Download and GetDownloadSize share this name, so a file fetched by one is found by
// the others. Another naming would leave existing copies unused.
std::filesystem::path ContentCatalogs::FileCacheOf(const std::string& location) const
{
    return _options.CacheFolder / FileCacheName / Md5Hex(location);
}

std::string ContentCatalogs::Resolve(const ContentEntry& entry, const ContentCatalog& catalog) const
{
    std::string path = Replace(entry.Path, "{RemoteLoadPath}", RemoteLoadPath);
    // Runs on the result of the first replacement, so a remote load path may itself contain
    // {RuntimePath}.
    path = Replace(std::move(path), "{RuntimePath}", _options.RuntimeFolder.string());
    // A path changed by a variable counts as complete even when it is still relative. With the
    // runtime folder "data", "{RuntimePath}/a.json" stays "data/a.json", whereas a plain "a.json"
    // is placed in the catalogue's folder.
    if (HasScheme(path) || std::filesystem::path(path).is_absolute() || path != entry.Path) {
        return path;
    }
    return FolderOf(catalog.Location()) + path;
}

Promise<HttpResponse> ContentCatalogs::Get(const std::string& url) const
{
    if (!_options.Fetcher) {
        // Without a fetcher the caller gets an already settled response with an error text, so it
        // needs no separate path for this case.
        HttpResponse response;
        response.Error = "the content library has no downloads";
        return Promise<HttpResponse>::Resolved(std::move(response));
    }
    return _options.Fetcher(url);
}

Promise<HttpResponse> ContentCatalogs::GetCatalogFile(const std::string& url) const
{
    Promise<HttpResponse> fetched = Get(url);
    // An answer that is already there needs no time limit, and without a current Application the
    // request is returned with no limit set.
    if (!fetched.IsPending() || Application::Current() == nullptr) {
        return fetched;
    }
    const float seconds = url.ends_with(".hash") ? HashWaitSeconds : CatalogWaitSeconds;
    Promise<HttpResponse> bounded;
    // The answer and the timer race to settle the same promise. Whichever comes second finds it no
    // longer pending and does nothing, so a late answer is dropped; the request itself is not
    // cancelled.
    fetched.Done([bounded](const HttpResponse& response) mutable {
        if (bounded.IsPending()) {
            bounded.Resolve(response);
        }
    });
    Waits::UnscaledSeconds(seconds).Done([bounded, seconds]() mutable {
        if (bounded.IsPending()) {
            HttpResponse silent;
            silent.Error = "no answer within " + std::to_string(static_cast<int>(seconds)) + " s";
            bounded.Resolve(std::move(silent));
        }
    });
    return bounded;
}

} // namespace engine
