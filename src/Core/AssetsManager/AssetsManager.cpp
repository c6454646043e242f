/*
 * Sets up the content library and the manager's loaders, holds the fast-load switch and answers
 * questions about the catalogues. Configure is static and stores the cache folder that Awake later
 * hands to FileLoader, so it has to run before the instance awakes. Until the library is
 * configured, the catalogue queries answer false, an empty list or -1 instead of touching it.
 */
#include "Core/AssetsManager/AssetsManager.h"

#include "Network/Queries/Files/FileLoader.h"

#include "engine/io/Settings.h"

void AssetsManager::Configure(engine::AppFolders& folders, engine::ContentCatalogs::Fetch fetch)
{
    engine::ContentCatalogs::Configure(
        {std::move(fetch), folders.ReadOnlyData() / "ContentRuntime", folders.Persistent(), folders.Cache()});
    AssetsLoader::ReadOnlyDataFolder = folders.ReadOnlyData();
    _cacheFolder = folders.Cache();
}

void AssetsManager::ApplyServerSettings(const std::optional<std::string>& partsUrl,
    const std::optional<std::string>& addressables, const std::optional<std::vector<std::string>>& preloadCatalogs)
{
    PARTS_URL = partsUrl.value_or("");
    ResourcesLoadServerPath = addressables.value_or("");
    PreloadCatalogs = preloadCatalogs.value_or(std::vector<std::string>{});
}

bool AssetsManager::FAST_LOAD()
{
    // The optional separates "not read yet" from a remembered false. A stored 2 gives true, while
    // 0, -1 or no entry gives false. Later calls don't look at the settings again, so a change has
    // to go through SetFAST_LOAD, which updates both.
    if (!_lastFastLoad) {
        _lastFastLoad = engine::Settings::Instance().GetInt(FAST_LOAD_KEY, 0) > 0;
    }
    return *_lastFastLoad;
}

void AssetsManager::SetFAST_LOAD(bool value)
{
    engine::Settings::Instance().SetInt(FAST_LOAD_KEY, value ? 1 : 0);
    _lastFastLoad = value;
    engine::Log::Write(engine::LogLevel::Debug, std::string("AssetsManager.FAST_LOAD = ") + (value ? "True" : "False"));
}

void AssetsManager::Awake()
{
    // Without an earlier Configure there is no folder, and FileLoader is left uninitialised here;
    // the two loaders are made either way.
    if (_cacheFolder) {
        FileLoader::Init(*_cacheFolder);
    }
    Loader = std::make_unique<AssetsLoader>();
    LocalLoader = std::make_unique<LocalFileLoader>();
}

bool AssetsManager::HasAddressable(std::string_view path) const
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return false;
    }
    for (const auto& catalog : engine::ContentCatalogs::Instance().Locators()) {
        if (catalog->Contains(path)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> AssetsManager::GetAssetsPath(std::string_view prefix) const
{
    std::vector<std::string> keys;
    if (!engine::ContentCatalogs::IsConfigured()) {
        return keys;
    }
    for (const auto& catalog : engine::ContentCatalogs::Instance().Locators()) {
        for (const auto& key : catalog->Keys()) {
            if (key.starts_with(prefix)) {
                // Keys are gathered catalogue by catalogue without removing duplicates, so one
                // held by two catalogues appears twice. An empty prefix matches every key.
                keys.push_back(key);
            }
        }
    }
    return keys;
}

engine::Promise<std::int64_t> AssetsManager::GetDownloadSizeAsync(const std::string& key)
{
    if (!engine::ContentCatalogs::IsConfigured()) {
        return engine::Promise<std::int64_t>::Resolved(-1);
    }
    auto size = engine::ContentCatalogs::Instance().GetDownloadSize(key);
    // The promise is already settled when it is returned. A result of 0 is a real answer, distinct
    // from the -1 of a failed query.
    return engine::Promise<std::int64_t>::Resolved(size.Status() == engine::ContentStatus::Succeeded ? size.Result() : -1);
}
