// The content catalogues of AssetsLoader: initialisation and its index of window
// templates, loading sets of catalogues (plain, or wiping the catalogue cache and
// trying once more on a failure), the choice between the local and the remote
// copy by their ".hash" files, and the update.

#include "Core/AssetsManager/AssetsLoader.h"

#include "BuildSettings/BuildOverride.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

// Loads content catalogues singly or as a set and indexes the keys of the catalogue known at
// initialisation. A set is this shared record: its loads report into Fractions through ProgressOf,
// and OnProgress receives the average. The public loads return a promise at once, while Watch
// polls the library operation frame by frame and then runs the callback that settles the promise.
// The clear-on-error way first compares two hash files to pick a location, and keeps its handles
// in _catalogHandles until the next pass over a set releases them. Callbacks waiting for hashes or
// for a whole set check _alive before they touch the loader.
struct AssetsLoader::CatalogSet {
    std::vector<std::string> Names;
    Progress OnProgress;
    std::map<std::string, float, std::less<>> Fractions;
};

namespace {

constexpr const char* PLATFORM_SETTING = "FARM_CONTENT_PLATFORM";

void CatalogLogInfo(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Info, text);
}

void CatalogLogDebug(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Debug, text);
}

std::string Describe(const std::exception_ptr& error)
{
    return engine::DescribeException(error);
}

// Catalogue names come from the server: only a plain file name may reach a path or URL.
bool IsPlainName(std::string_view name)
{
    // Both kinds of slash are refused because the same name is joined to a local folder and to a
    // URL: "main.json" passes, "a/main.json" and "a\main.json" do not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// AddressableInit also takes the exception out of this promise, so a failed operation and a
// rejected promise carry the same error.
engine::Promise<void> NotConfigured()
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("the content library is not configured")));
}

engine::Promise<void> RefuseName(const std::string& catalogName)
{
    return engine::Promise<void>::Rejected(
        std::make_exception_ptr(std::invalid_argument("Not a catalog file name: \"" + catalogName + "\"")));
}

// Replaces the first ".json" and keeps what follows it: "main.json" gives "main.hash" and
// "main.json.bak" gives "main.hash.bak". A name without ".json" comes back unchanged.
std::string HashNameOf(const std::string& catalogName)
{
    constexpr std::string_view json = ".json";
    const auto at = catalogName.find(json);
    return at == std::string::npos ? catalogName : catalogName.substr(0, at) + ".hash" + catalogName.substr(at + json.size());
}

// A file that can't be opened gives no value, while an empty file gives an empty string;
// ChooseCatalogLocation depends on that difference. Binary mode keeps the bytes as they are on
// every platform.
std::optional<std::string> ReadLocal(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Strips blanks and line ends from both sides, so a newline at the end of a hash file does not
// make two equal hashes differ. For " ab\n" the first kept index is 1 and the last is 2, which
// gives "ab". No text and blank text both give an empty string.
std::string Trimmed(const std::optional<std::string>& text)
{
    if (!text) {
        return {};
    }
    const auto first = text->find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text->substr(first, text->find_last_not_of(" \t\r\n") - first + 1);
}

bool IsWindowSegment(std::string_view segment)
{
    return segment.find("Screen") != std::string_view::npos || segment.find("Window") != std::string_view::npos;
}

// Passes the outcome on to a promise that the caller already holds. The check is made when the
// outcome arrives, so a promise settled in the meantime is logged under the matching place name
// and not settled again.
template <typename T>
void SettleChecked(engine::Promise<T> promise, const engine::Promise<T>& outcome, const char* resolvedPlace, const char* rejectedPlace)
{
    outcome.Then(
        [promise, resolvedPlace]() mutable {
            if (!promise.IsPending()) {
                engine::Log::Write(engine::LogLevel::Error, std::string("Promise isn't pending from ") + resolvedPlace);
                return;
            }
            promise.Resolve();
        },
        [promise, rejectedPlace](const std::exception_ptr& error) mutable {
            if (!promise.IsPending()) {
                engine::Log::Write(engine::LogLevel::Error, std::string("Promise isn't pending from ") + rejectedPlace);
                return;
            }
            promise.Reject(error);
        });
}

} // namespace

// onComplete runs whether or not initialisation succeeds, so the caller has to read the status of
// the operation. Without a configured library it runs before this method returns; otherwise Watch
// calls it once the operation is done.
engine::ContentCatalogs::CatalogOperation AssetsLoader::AddressableInit(std::function<void()> onComplete)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        engine::Log::Write(engine::LogLevel::Error, "AddressableInit: the content library is not configured");
        engine::ContentCatalogs::CatalogOperation failed;
        failed.Fail(NotConfigured().Error());
        if (onComplete) {
            onComplete();
        }
        return failed;
    }
    auto operation = Library().Initialize();
    Watch(operation, nullptr, [this, operation, onComplete = std::move(onComplete)] {
        // Result is read only after a success; on a failure the keys and windows indexed earlier
        // stay as they were.
        if (operation.Status() == engine::ContentStatus::Succeeded) {
            IndexKeys(*operation.Result());
        }
        if (onComplete) {
            onComplete();
        }
    });
    return operation;
}

// Rebuilds both indexes from scratch, so keys of a previously indexed catalogue do not linger.
void AssetsLoader::IndexKeys(const engine::ContentCatalog& catalog)
{
    AddressableKeys = {catalog.Keys().begin(), catalog.Keys().end()};
    AddressableWindows.clear();
    for (const auto& key : catalog.Keys()) {
        // For a key without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole
        // key is the segment. "UI/Shop/ShopWindow" gives "ShopWindow".
        const std::string segment = key.substr(key.find_last_of('/') + 1);
        if (IsWindowSegment(segment)) {
            // When two keys end in the same segment, the later one in the catalogue's order
            // replaces the earlier.
            AddressableWindows[segment] = key;
        }
    }
}

std::optional<std::string> AssetsLoader::TryGetPathByName(std::string_view windowName) const
{
    const auto found = AddressableWindows.find(windowName);
    return found == AddressableWindows.end() ? std::nullopt : std::optional(found->second);
}

engine::Promise<void> AssetsLoader::LoadAdditionContentCatalog(const std::vector<std::string>& catalogNames, Progress onProgress)
{
    engine::Promise<void> result;
    if (catalogNames.empty()) {
        // An empty list resolves here without a load. AllSettled relies on this, as it needs at
        // least one name to settle, and ProgressOf divides by the number of names.
        SettleChecked(result, engine::Promise<void>::Resolved(), "LoadAdditionContentCatalog", "LoadAdditionContentCatalog");
        return result;
    }
    auto set = std::make_shared<CatalogSet>(CatalogSet{catalogNames, std::move(onProgress), {}});
    // The flag is read once per call and decides the way for the whole set. A set in the plain way
    // neither wipes the cache nor tries again.
    if (Game::DeleteCachedCatalogsIfError) {
        SettleChecked(result, RunClearOnErrorSet(set, true), "SetCatalogPromiseClearOnError 1", "SetCatalogPromiseClearOnError 2");
    } else {
        SettleChecked(result, RunPlainSet(set), "SetCatalogPromise 1", "SetCatalogPromise 2");
    }
    return result;
}

// Makes the progress callback for one catalogue of the set. With two catalogues, one at 1 and the
// other at 0.5, the set reports 1.5 / 2 = 0.75; a catalogue that has not reported yet adds nothing
// to the sum but still counts in the divisor.
AssetsLoader::Progress AssetsLoader::ProgressOf(const std::shared_ptr<CatalogSet>& set, const std::string& catalogName)
{
    // The callback does not keep the set alive; a report that comes after the set is gone is
    // dropped.
    return [weak = std::weak_ptr<CatalogSet>(set), catalogName](float fraction) {
        auto set = weak.lock();
        if (!set) {
            return;
        }
        // A catalogue counts 0 until its second report.
        const bool first = !set->Fractions.contains(catalogName);
        set->Fractions[catalogName] = first ? 0.0f : fraction;
        float sum = 0;
        for (const auto& [name, value] : set->Fractions) {
            sum += value;
        }
        if (set->OnProgress) {
            set->OnProgress(sum / static_cast<float>(set->Names.size()));
        }
    };
}

engine::Promise<void> AssetsLoader::RunPlainSet(std::shared_ptr<CatalogSet> set)
{
    LoadOne loadOne = [this, set](const std::string& name) { return LoadCatalogOnce(name, ProgressOf(set, name), false); };
    // All loads start in this loop and run side by side; otherwise each waits for the one before
    // it.
    if (AssetsManager::FAST_LOAD()) {
        std::vector<engine::Promise<void>> loads;
        for (const auto& name : set->Names) {
            loads.push_back(loadOne(name));
        }
        return engine::Promise<void>::All(loads);
    }
    return OneAfterAnother(set->Names, loadOne);
}

// Makes at most two passes. If one of two catalogues fails in the first pass, the cache is wiped
// and both are loaded again with firstTime false; a failure in that second pass rejects with its
// error.
engine::Promise<void> AssetsLoader::RunClearOnErrorSet(std::shared_ptr<CatalogSet> set, bool firstTime)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return NotConfigured();
    }
    // Each pass begins by releasing the handles the previous one collected, so the second pass
    // does not add to those of the first.
    ClearCataloghandles();
    LoadOne loadOne = [this, set, firstTime](const std::string& name) {
        // The last argument keeps a single load from wiping the cache while others of the set may
        // still run; firstTime only lowers how loudly its failure is logged.
        return LoadClearOnError(name, ProgressOf(set, name), false, firstTime, false);
    };
    // The cache is wiped only once every load of the set has settled: a load
    // still under way may be reading its cached copy.
    auto loads = AssetsManager::FAST_LOAD() ? AllSettled(set->Names, loadOne) : OneAfterAnother(set->Names, loadOne);
    return loads.Then([] {},
        [this, alive = std::weak_ptr<int>(_alive), set, firstTime](const std::exception_ptr& error) {
            // The order matters: the loader is touched below only when this is the first pass and
            // the loader still exists.
            if (!firstTime || alive.expired()) {
                return engine::Promise<void>::Rejected(error);
            }
            ClearExistingCatalog();
            return RunClearOnErrorSet(set, false);
        });
}

// Builds the whole chain at once, but a load starts only when the step before it has resolved.
// loadOne and the name are copied into each step because the steps run after this call has
// returned.
engine::Promise<void> AssetsLoader::OneAfterAnother(const std::vector<std::string>& names, const LoadOne& loadOne)
{
    auto chain = engine::Promise<void>::Resolved();
    for (const auto& name : names) {
        chain = chain.Then([loadOne, name] { return loadOne(name); });
    }
    return chain;
}

// Counts the loads down and settles at zero. With three names and a failure in the second, Left
// goes 3, 2, 1, 0 and the rejection comes only at 0, with the error of the first load that failed.
// names must not be empty, since nothing would count down then.
engine::Promise<void> AssetsLoader::AllSettled(const std::vector<std::string>& names, const LoadOne& loadOne)
{
    struct Outcome {
        std::size_t Left;
        std::exception_ptr FirstError;
        // Kept apart from FirstError, so that a failure counts as one even if its exception
        // pointer is null.
        bool Failed = false;
    };
    engine::Promise<void> result;
    auto outcome = std::make_shared<Outcome>(Outcome{names.size(), nullptr});
    // Copied into every callback, but all copies share one Outcome, so successes and failures
    // lower the same counter.
    auto settleOne = [outcome, result]() mutable {
        if (--outcome->Left > 0) {
            return;
        }
        if (outcome->Failed) {
            result.Reject(outcome->FirstError);
        } else {
            result.Resolve();
        }
    };
    for (const auto& name : names) {
        loadOne(name).Then(settleOne, [outcome, settleOne](const std::exception_ptr& error) mutable {
            if (!outcome->Failed) {
                outcome->Failed = true;
                outcome->FirstError = error;
            }
            // The error is stored before the countdown, because this call may be the one that
            // settles the result.
            settleOne();
        });
    }
    return result;
}

engine::Promise<void> AssetsLoader::LoadAdditionContentCatalog(const std::string& catalogName, Progress onProgress, bool local)
{
    return LoadCatalogOnce(catalogName, std::move(onProgress), local);
}

// Loads straight from the given place, without comparing hashes and without keeping the handle in
// _catalogHandles.
engine::Promise<void> AssetsLoader::LoadCatalogOnce(const std::string& catalogName, Progress onProgress, bool local)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return NotConfigured();
    }
    if (!IsPlainName(catalogName)) {
        return RefuseName(catalogName);
    }
    CatalogLogInfo("Start load catalog: " + catalogName);
    std::string url;
    // RemoteBase throws for an unknown platform; the caller gets that as a rejection, like every
    // other failure here.
    try {
        url = local ? (Library().RuntimePath() / catalogName).string() : RemoteBase() + catalogName;
    } catch (...) {
        return engine::Promise<void>::Rejected(std::current_exception());
    }
    engine::Promise<void> result;
    auto operation = Library().LoadContentCatalog(url);
    Watch(operation, std::move(onProgress), [operation, url, result]() mutable {
        if (operation.Status() != engine::ContentStatus::Succeeded) {
            engine::Log::Write(engine::LogLevel::Warning,
                "Error catalog loading: " + url + " (ex: " + Describe(operation.OperationException()) + ")");
            engine::Log::Write(engine::LogLevel::Error, "Error catalog loading");
            result.Reject(operation.OperationException());
            return;
        }
        CatalogLogInfo("Catalog loaded: " + url);
        result.Resolve();
    });
    return result;
}

engine::Promise<void> AssetsLoader::LoadAdditionContentCatalogClearOnError(
    const std::string& catalogName, Progress onProgress, bool local, bool firstTime)
{
    return LoadClearOnError(catalogName, std::move(onProgress), local, firstTime, firstTime);
}

// Picks the location by hash, loads it and keeps the handle. firstTime sets how a failure is
// logged and wipeOnFailure whether it empties the cache: the public single load passes the same
// value for both, a set passes false for the second. There is no second try here, so a wipe only
// helps a later call.
engine::Promise<void> AssetsLoader::LoadClearOnError(
    const std::string& catalogName, Progress onProgress, bool local, bool firstTime, bool wipeOnFailure)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return NotConfigured();
    }
    if (!IsPlainName(catalogName)) {
        return RefuseName(catalogName);
    }
    CatalogLogInfo("Start load catalog clear on error: " + catalogName);
    std::string base;
    try {
        // The slash is added by hand because the catalogue and hash names are simply appended to
        // base, and RemoteBase ends in one too.
        base = local ? Library().RuntimePath().string() + "/" : RemoteBase();
    } catch (...) {
        return engine::Promise<void>::Rejected(std::current_exception());
    }
    engine::Promise<void> result;
    auto alive = std::weak_ptr<int>(_alive);
    ChooseCatalogLocation(catalogName, base)
        .Done([this, alive, onProgress, firstTime, wipeOnFailure, result](const std::string& location) mutable {
            // The hashes may arrive after the loader is gone; its members must not be used then.
            if (alive.expired()) {
                return;
            }
            auto operation = Library().LoadContentCatalog(location);
            // Recorded before the outcome is known, so that failed loads are released by
            // ClearCataloghandles as well.
            _catalogHandles.push_back(operation);
            Watch(operation, onProgress, [this, alive, operation, location, firstTime, wipeOnFailure, result]() mutable {
                if (operation.Status() == engine::ContentStatus::Succeeded) {
                    CatalogLogInfo("Catalog loaded: " + location);
                    result.Resolve();
                    return;
                }
                const std::string text = location + " (ex: " + Describe(operation.OperationException()) + ")";
                if (firstTime) {
                    engine::Log::Write(engine::LogLevel::Warning, "Error catalog loading first time: " + text);
                    if (wipeOnFailure && !alive.expired()) {
                        ClearExistingCatalog();
                    }
                } else {
                    engine::Log::Write(engine::LogLevel::Warning, "Error catalog loading: " + text);
                    engine::Log::Write(engine::LogLevel::Error, "Error catalog loading");
                }
                // Rejected even after a wipe, and only after it, so whoever reacts to the failure
                // finds the cache already emptied.
                result.Reject(operation.OperationException());
            });
        });
    return result;
}

// Compares the hash in the read-only data folder with the one beside base, and gives the local
// path only when both could be read and are equal. "abc\n" against "abc" loads the local copy;
// "abc" against "abd", or a hash missing on either side, gives base + catalogName.
engine::Promise<std::string> AssetsLoader::ChooseCatalogLocation(const std::string& catalogName, const std::string& base)
{
    const std::string hashName = HashNameOf(catalogName);
    const auto localFolder = ReadOnlyDataFolder / "Catalogs";
    auto local = FetchText((localFolder / hashName).string());
    auto remote = FetchText(base + hashName);
    const std::string localCatalog = (localFolder / catalogName).string();
    return engine::Promise<std::optional<std::string>>::All({local, remote})
        .Then([catalogName, base, localCatalog](const std::vector<std::optional<std::string>>& hashes) {
            const std::string localHash = Trimmed(hashes[0]);
            const std::string remoteHash = Trimmed(hashes[1]);
            CatalogLogDebug(catalogName + " local = " + localHash + ", remote = " + remoteHash);
            // Equality alone is not enough: two missing hashes are both trimmed to an empty string
            // and would compare equal.
            if (hashes[0] && localHash == remoteHash && hashes[1]) {
                CatalogLogDebug("Load local");
                return localCatalog;
            }
            CatalogLogDebug("Load remote");
            return base + catalogName;
        });
}

// A local file is read at once, so its promise is already resolved on return. An unsuccessful HTTP
// answer becomes no value, just like a missing file.
engine::Promise<std::optional<std::string>> AssetsLoader::FetchText(const std::string& location) const
{
    if (!engine::ContentCatalogs::IsRemote(location)) {
        return engine::Promise<std::optional<std::string>>::Resolved(ReadLocal(location));
    }
    return Library().GetCatalogFile(location).Then([](const engine::HttpResponse& response) {
        return response.IsOk() ? std::optional(response.Text()) : std::nullopt;
    });
}

engine::Promise<void> AssetsLoader::UpdateContentCatalogs(Progress onProgress)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> result;
    auto operation = Library().UpdateCatalogs();
    // The status of the operation is not looked at: a failed update resolves the promise as well,
    // so callers can't tell it from a successful one.
    Watch(operation, std::move(onProgress), [result] { Utils::ResolveOnce(result); });
    return result;
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait. onDone comes last, so the final report of 1
// precedes the settling of the promise.
engine::Routine AssetsLoader::Watch(
    std::function<bool()> isDone, std::function<float()> fraction, Progress onProgress, std::function<void()> onDone)
{
    // Reported once before the first look at isDone: a set counts a catalogue's
    // first report as 0, so one done at once must still report twice to count.
    if (onProgress) {
        onProgress(fraction());
    }
    while (!isDone()) {
        co_await engine::NextFrame{};
        if (onProgress) {
            onProgress(fraction());
        }
    }
    if (onProgress) {
        onProgress(1);
    }
    onDone();
}

void AssetsLoader::ClearCataloghandles()
{
    for (const auto& handle : _catalogHandles) {
        Library().Release(handle);
    }
    // Emptied right after the release, so that no handle is released twice.
    _catalogHandles.clear();
}

// Deletes only regular files directly in the cache folder; subfolders and their contents stay.
void AssetsLoader::ClearExistingCatalog()
{
    std::error_code error;
    // With an error code, a folder that is missing or can't be opened gives an empty loop and not
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Library().CatalogCacheFolder(), error)) {
        // A file that can't be deleted is passed over without a log line and the loop goes on.
        if (entry.is_regular_file(error) && std::filesystem::remove(entry.path(), error)) {
            CatalogLogInfo("File " + entry.path().string() + " deleted");
        }
    }
}

// With the server path "base" and the platform "webgl" this sets RemoteLoadPath to "base/WebGL"
// and returns "base/WebGL/". An unknown platform throws before RemoteLoadPath is changed.
std::string AssetsLoader::RemoteBase()
{
    const std::string folder = AssetsManager::ResourcesLoadServerPath + "/" + BuildTarget();
    Library().RemoteLoadPath = folder;
    return folder + "/";
}

std::string AssetsLoader::BuildTarget()
{
    return BuildTargetOf(BuildOverride::Read(PLATFORM_SETTING, "desktop", BuildOverride::IsPrintableWord));
}

// The comparison is exact, so "Android" with a capital is unknown. "desktop" has no folder of its
// own and shares that of Android.
std::string AssetsLoader::BuildTargetOf(std::string_view platform)
{
    if (platform == "android" || platform == "desktop") {
        return "Android";
    }
    if (platform == "iphone") {
        return "iOS";
    }
    if (platform == "webgl") {
        return "WebGL";
    }
    if (platform == "wsa") {
        return "WSAPlayer";
    }
    throw std::out_of_range("Unknown platform for the addressables: " + std::string(platform));
}
