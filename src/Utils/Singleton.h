#pragma once
// The one instance of a component service (the event bus, the asset manager,
// the positional sound pool, the web page bridge): found among the active
// objects of the live scenes, or made on its own object kept across scene loads.
//   class AssetsManager : public Singleton<AssetsManager> { ... };

#include "Utils/TypeName.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"

#include <mutex>
#include <string>
#include <vector>

template <typename T>
class Singleton : public engine::Component {
public:
    // The stored instance; never makes one.
    static T* Instance() { return _instance.Get(); }

    // The stored instance, found or made first when there is none. The lock is
    // re-entrant, so a T whose Awake asks for its own instance gets it.
    static T& Create()
    {
        std::lock_guard lock(_lock);
        if (T* instance = _instance.Get()) {
            return *instance;
        }
        std::vector<T*> found = FindAll();
        if (found.size() > 1) {
            engine::Log::Write(engine::LogLevel::Error,
                "Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.");
        }
        if (found.empty()) {
            return MakeInstance();
        }
        _instance = found.front();
        if (found.size() == 1) {
            engine::Log::Write(engine::LogLevel::Debug, "Using instance already created: " + found.front()->Name());
        }
        return *found.front();
    }

protected:
    Singleton() = default;

private:
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            for (T* component : root->GetComponentsInChildren<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    static T& MakeInstance()
    {
        std::string typeName = FullTypeName(typeid(T));
        engine::GameObject& object = engine::GameObject::Create("(singleton) " + typeName);
        T& component = object.AddComponent<T>();
        _instance = &component;
        engine::SceneManager::DontDestroyOnLoad(object);
        engine::Log::Write(engine::LogLevel::Debug, "[Singleton] An instance of " + typeName
                + " is needed in the scene, so '" + object.Name() + "' was created with DontDestroyOnLoad.");
        return component;
    }

    static inline engine::Handle<T> _instance;
    static inline std::recursive_mutex _lock;
};
