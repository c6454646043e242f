#pragma once
// Base of the model components of a player map: behaviour that only some maps
// have, reading its own part of every map record. The base does nothing.

#include <memory>

class UserMap;
struct ServerUserMap;

class UserMapAbstractComponent {
public:
    virtual ~UserMapAbstractComponent() = default;

    virtual ::UserMap* UserMap() const { return _userMap; }
    void SetUserMap(::UserMap* userMap) { _userMap = userMap; }
    virtual void Destroy() {}
    virtual void Create() {}
    // Called after the map applied its rows, objects and decor; none when the answer had no map record.
    virtual void Update(const ServerUserMap* /*serverData*/) {}

    // A new component of class T owned by `owner`, attached nowhere yet.
    template <class T>
    static std::unique_ptr<T> CreateComponent(::UserMap& owner)
    {
        auto component = std::make_unique<T>();
        component->SetUserMap(&owner);
        return component;
    }

private:
    ::UserMap* _userMap = nullptr;
};
