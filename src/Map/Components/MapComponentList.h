#pragma once
// The components of one map or map object, highest rank first: at most one is
// found per class, a class also finds components of classes derived from it.
// The owners decide when a new component is created.

#include <algorithm>
#include <memory>
#include <vector>

template <class Base>
class MapComponentList {
public:
    template <class T>
    T* Get() const
    {
        for (const auto& component : _list) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Lists it and sorts the list by rank again.
    template <class T>
    T& Insert(std::unique_ptr<T> component)
    {
        T& inserted = *component;
        _list.push_back(std::move(component));
        SortByRank();
        return inserted;
    }

    // Takes it out of the list, then destroys it; one not listed is left alone.
    void Remove(Base* component)
    {
        auto found = std::find_if(_list.begin(), _list.end(), [component](const auto& held) { return held.get() == component; });
        if (found == _list.end()) {
            return;
        }
        std::unique_ptr<Base> removed = std::move(*found);
        _list.erase(found);
        removed->Destroy();
    }

    void DestroyAll()
    {
        for (auto& component : _list) {
            component->Destroy();
        }
        _list.clear();
    }

    // Whether it is still listed, asked by address: a component removed during a
    // walk over a copy is already destroyed and must not be read.
    bool Contains(const Base* component) const
    {
        return std::any_of(_list.begin(), _list.end(), [component](const auto& held) { return held.get() == component; });
    }

    // A copy, so the caller may add or remove components while it walks it.
    std::vector<Base*> All() const
    {
        std::vector<Base*> all;
        all.reserve(_list.size());
        for (const auto& component : _list) {
            all.push_back(component.get());
        }
        return all;
    }

    const std::vector<std::unique_ptr<Base>>& Live() const { return _list; }

private:
    // Outside Insert: a sort there was instantiated anew for every component class.
    void SortByRank()
    {
        std::stable_sort(_list.begin(), _list.end(), [](const auto& a, const auto& b) { return a->Priory() > b->Priory(); });
    }

    std::vector<std::unique_ptr<Base>> _list;
};
