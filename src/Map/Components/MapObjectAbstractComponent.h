#pragma once
// A piece of a map object's behaviour: the object keeps its components in one
// list, in the order of MapObjectsComponentsPriory, and passes its clicks,
// model updates and content changes to them in that order.

#include <memory>
#include <string>

class MapBase;
class MapObject;
class UserMapObject;

class MapObjectAbstractComponent {
public:
    virtual ~MapObjectAbstractComponent() = default;

    // Makes the component for the object; the object creates it once it is listed.
    template <class T>
    static std::unique_ptr<T> CreateComponent(::MapObject& mapObject)
    {
        auto component = std::make_unique<T>();
        component->MapObject = &mapObject;
        return component;
    }

    // False stops the walk: later components get no click.
    virtual bool OnClick() { return true; }
    virtual bool OnSimulateClick() { return OnClick(); }
    // Takes the owner's model when it already has one.
    virtual void Create();
    virtual void UpdateByUserMapObject(const ::UserMapObject&) {}
    // Once; the object's list forgets it afterwards.
    virtual void Destroy() { _destroyed = true; }
    virtual void UpdateAfterContent() {}
    virtual void SetupPanels() {}

    bool IsDestroyed() const { return _destroyed; }
    std::string ComponentName() const;
    int Priory() const;
    ::UserMapObject* UserMapObject() const;
    MapBase* Map() const;

    ::MapObject* MapObject = nullptr;

private:
    bool _destroyed = false;
};
