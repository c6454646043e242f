#pragma once
// The components of one owner (a map or a map object) in the order they were
// added: at most one is found per class, a class also finds components of
// classes derived from it, and every dispatch walks the list in that order.

#include <cstddef>
#include <memory>
#include <vector>

template <class Base, class Owner>
class UserMapComponentList {
public:
    using List = std::vector<std::unique_ptr<Base>>;

    // The component of class T the owner has, else a new one made, appended, then created.
    template <class T>
    T& Add(Owner& owner)
    {
        if (T* existing = Get<T>()) {
            return *existing;
        }
        std::unique_ptr<T> made = Base::template CreateComponent<T>(owner);
        T& component = *made;
        _list.push_back(std::move(made));
        component.Create();
        return component;
    }

    template <class T>
    T* Get() const
    {
        for (const auto& component : _list) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    bool Has() const
    {
        return Get<T>() != nullptr;
    }

    template <class T>
    bool Has(T*& found) const
    {
        found = Get<T>();
        return found != nullptr;
    }

    // Takes the first component of class T out of the list, then destroys it.
    template <class T>
    void Destroy()
    {
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (dynamic_cast<T*>(it->get()) != nullptr) {
                std::unique_ptr<Base> taken = std::move(*it);
                _list.erase(it);
                taken->Destroy();
                return;
            }
        }
    }

    void DestroyAll()
    {
        for (const auto& component : _list) {
            component->Destroy();
        }
        _list.clear();
    }

    // By index up to the current end, so a component added during the walk is visited too.
    template <class Visit>
    void ForEachGrowing(Visit visit) const
    {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            visit(*_list[i]);
        }
    }

    const List& All() const { return _list; }

private:
    List _list;
};
