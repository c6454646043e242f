#pragma once
// Base of the model components of a map object: behaviour that only some
// objects have, reading its part of the object record and writing it back for
// the farm editor's export. The base does nothing.

#include <memory>
#include <string>

class UserMap;
class UserMapObject;
struct ServerUserMapObject;

class UserMapObjectAbstractComponent {
public:
    virtual ~UserMapObjectAbstractComponent() = default;

    ::UserMapObject* UserMapObject() const { return _userMapObject; }
    void SetUserMapObject(::UserMapObject* owner) { _userMapObject = owner; }
    // The owner object's map.
    ::UserMap* UserMap() const;
    // The component's class name.
    std::string ComponentName() const;

    virtual void Update(const ServerUserMapObject& /*objData*/) {}
    // Writes the component's members into the shared record.
    virtual void ToObject(ServerUserMapObject& /*objData*/) const {}
    virtual void Destroy() {}
    virtual void Create() {}

    template <class T>
    static std::unique_ptr<T> CreateComponent(::UserMapObject& owner)
    {
        auto component = std::make_unique<T>();
        component->SetUserMapObject(&owner);
        return component;
    }

private:
    ::UserMapObject* _userMapObject = nullptr;
};
