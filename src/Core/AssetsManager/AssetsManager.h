#pragma once
// The one asset service of the game (made by Game.Init): owns the asset loader
// and the device picture files, makes instances of loaded templates, answers
// what the content catalogues hold, and keeps the server's content addresses
// and the stored fast-load switch.

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/LocalFileLoader.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/Promise.h"
#include "engine/io/AppFolders.h"
#include "engine/io/ContentCatalogs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class AssetsManager : public Singleton<AssetsManager> {
public:
    // The one instance, made when there is none (beside the Create of templates below).
    using Singleton<AssetsManager>::Create;

    static constexpr std::string_view FAST_LOAD_KEY = "FastLoad";

    // From the server's start-up answer ("partsurl", "addressables", "preload_catalogs").
    static inline std::string PARTS_URL;
    static inline std::string ResourcesLoadServerPath;
    static inline std::vector<std::string> PreloadCatalogs;
    // Traces every asset load in the log.
    static inline bool NeedLog = false;

    // Sets the content library up at start-up: shipped catalogues under the
    // read-only data folder's "ContentRuntime", its cache in the persistent and
    // cache folders, downloads through `fetch`.
    static void Configure(engine::AppFolders& folders, engine::ContentCatalogs::Fetch fetch);
    // The start-up answer's addresses; an absent one empties its member.
    static void ApplyServerSettings(const std::optional<std::string>& partsUrl, const std::optional<std::string>& addressables,
        const std::optional<std::vector<std::string>>& preloadCatalogs);

    // The stored switch "FastLoad" (an integer above 0), read once and then remembered.
    static bool FAST_LOAD();
    static void SetFAST_LOAD(bool value);

    std::unique_ptr<AssetsLoader> Loader;
    std::unique_ptr<LocalFileLoader> LocalLoader;

    // An instance of the template at the path under the parent (a scene root
    // without one): the object itself for T = GameObject, else its T. None when
    // the template is missing or the parent given is gone by then.
    template <typename T = engine::GameObject>
    engine::Promise<engine::Handle<T>> Create(const std::string& path, engine::GameObject* parent = nullptr, bool needCache = false);
    // The same from the built-in templates, at once.
    template <typename T = engine::GameObject>
    T* CreateSync(const std::string& path, engine::GameObject* parent = nullptr);

    // --- Animated art (AssetsManager.Animations.cpp); each resolves with none on any failure

    // The engine's layer named "UI".
    static constexpr int UI_LAYER = 5;
    // A UI skeleton from "Spine/" + path under the parent rectangle: the named
    // skins that exist put on in order, the animation played looping when the
    // skeleton has it, scaled to fit the parent less a border of 5 when `fit`.
    engine::Promise<engine::Handle<AbstractAnimationController>> CreateSpineGraphic(const std::string& path,
        engine::RectTransform* parent, const std::string& animationName = {}, bool fit = true,
        const std::vector<std::string>& skinNames = {});
    // A map skeleton from "Spine/" + path at the parent's place (a scene root without one).
    engine::Promise<engine::Handle<AbstractAnimationController>> CreateSpineAnimation(
        const std::string& path, engine::GameObject* parent);
    // The template at path made under this manager's object, whatever the parent.
    engine::Promise<engine::Handle<AbstractAnimationController>> CreateAnimation(
        const std::string& path, engine::GameObject* parent = nullptr);

    // Whether a loaded catalogue holds the key.
    bool HasAddressable(std::string_view path) const;
    // Every key of the loaded catalogues that starts with the prefix.
    std::vector<std::string> GetAssetsPath(std::string_view prefix) const;
    // Bytes still to download for the key; -1 when the library cannot tell.
    engine::Promise<std::int64_t> GetDownloadSizeAsync(const std::string& key);
    static std::string GetGlobalURL(std::string_view relativePath) { return PARTS_URL + std::string(relativePath); }

protected:
    void Awake() override;

private:
    template <typename T>
    static engine::Handle<T> Instantiate(const engine::Template& source, engine::GameObject* parent);

    static inline std::optional<bool> _lastFastLoad;
    static inline std::optional<std::filesystem::path> _cacheFolder;
};

template <typename T>
engine::Handle<T> AssetsManager::Instantiate(const engine::Template& source, engine::GameObject* parent)
{
    engine::GameObject& instance = source.Instantiate(parent);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return &instance;
    } else {
        return instance.GetComponent<T>();
    }
}

template <typename T>
engine::Promise<engine::Handle<T>> AssetsManager::Create(const std::string& path, engine::GameObject* parent, bool needCache)
{
    if (path.empty() || !Loader) {
        engine::Log::Write(engine::LogLevel::Error, std::string("[ERROR] path null: ") + (path.empty() ? "True" : "False")
                + " loader null: " + (Loader ? "False" : "True"));
        return engine::Promise<engine::Handle<T>>::Resolved(engine::Handle<T>());
    }
    engine::Handle<AssetsManager> self(this);
    engine::Handle<engine::GameObject> parentHandle(parent);
    const bool hasParent = parent != nullptr;
    return Loader->Load<engine::Template>(path).Then(
        [self, path, parentHandle, hasParent, needCache](const AssetsLoader::Loaded<engine::Template>& source) {
            if (!source || (hasParent && !parentHandle) || !self) {
                return engine::Handle<T>();
            }
            if (needCache) {
                self->Loader->Cache.insert_or_assign(path, engine::Asset::Of(source));
            }
            return Instantiate<T>(*source, parentHandle.Get());
        });
}

template <typename T>
T* AssetsManager::CreateSync(const std::string& path, engine::GameObject* parent)
{
    auto source = Loader ? Loader->LoadSync<engine::Template>(path) : nullptr;
    return source ? Instantiate<T>(*source, parent).Get() : nullptr;
}
