/*
 * Passes loads on to the shared AssetsManager and notes their paths for a later release. Create,
 * Load and LoadAndCache each send their promise through Recorded, which attaches the note-taking
 * step and gives the promise back to the caller. Destroying the object releases nothing, so its
 * owner has to call Unload first.
 */
#pragma once
// The assets one owner (a map) loaded, by path, so they can be released
// together when the owner goes away. A path is recorded once its load has
// resolved; each path once.

#include "Core/AssetsManager/AssetsManager.h"

#include <memory>
#include <string>
#include <vector>

class AssetManagerLocal {
public:
    template <typename T = engine::GameObject>
    engine::Promise<engine::Handle<T>> Create(const std::string& path, engine::GameObject* parent = nullptr)
    {
        return Recorded(path, Manager().Create<T>(path, parent));
    }
    template <typename T>
    engine::Promise<AssetsLoader::Loaded<T>> Load(const std::string& path, AssetsLoader::Progress onProgress = nullptr)
    {
        return Recorded(path, Manager().Loader->Load<T>(path, std::move(onProgress)));
    }
    template <typename T>
    engine::Promise<AssetsLoader::LoadedMap<T>> Load(const std::vector<std::string>& paths, AssetsLoader::Progress onProgress = nullptr)
    {
        // The paths of a batch are recorded together, when the promise for the whole batch
        // resolves.
        return Recorded(paths, Manager().Loader->Load<T>(paths, std::move(onProgress)));
    }
    template <typename T>
    engine::Promise<AssetsLoader::Loaded<T>> LoadAndCache(const std::string& path, AssetsLoader::Progress onProgress = nullptr)
    {
        return Recorded(path, Manager().Loader->LoadAndCache<T>(path, std::move(onProgress)));
    }
    template <typename T>
    engine::Promise<AssetsLoader::LoadedMap<T>> LoadAndCache(
        const std::vector<std::string>& paths, AssetsLoader::Progress onProgress = nullptr)
    {
        return Recorded(paths, Manager().Loader->LoadAndCache<T>(paths, std::move(onProgress)));
    }

    // Records a path without loading it here, so that Unload covers it too.
    void AddPath(const std::string& path);
    void AddPath(const std::vector<std::string>& paths);
    // Releases every recorded path through the loader and forgets them.
    void Unload();
    // A view of the live list: Unload empties it and later loads add to it.
    const std::vector<std::string>& Paths() const { return *_paths; }

private:
    static AssetsManager& Manager() { return AssetsManager::Create(); }

    // Paths is one string or a vector of them, and the matching Add overload is picked by that
    // type.
    template <typename P, typename Paths>
    P Recorded(const Paths& paths, P loading)
    {
        // The step holds the list weakly, so a load that outlasts this object finds nothing to
        // lock and records nothing. It captures its own copy of the paths because the caller's may
        // be gone by then.
        loading.Then([weak = std::weak_ptr<std::vector<std::string>>(_paths), paths](const auto&) {
            if (auto held = weak.lock()) {
                Add(*held, paths);
            }
        });
        return loading;
    }
    static void Add(std::vector<std::string>& held, const std::string& path);
    static void Add(std::vector<std::string>& held, const std::vector<std::string>& paths);

    // Shared so that pending loads can watch it through a weak pointer. A copy of this object
    // shares the same list, so Unload on one empties it for both.
    std::shared_ptr<std::vector<std::string>> _paths = std::make_shared<std::vector<std::string>>();
};
