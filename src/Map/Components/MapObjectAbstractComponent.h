#pragma once
// A piece of a map object's behaviour: the object keeps its components in one
// list, highest priority first, and passes its clicks, model updates and
// content changes to them in that order.

class MapObject;
class UserMapObject;

class MapObjectAbstractComponent {
public:
    virtual ~MapObjectAbstractComponent() = default;

    // Higher runs first.
    virtual int Priory() const { return 0; }
    virtual void Create() {}
    // Once; the object's list forgets it afterwards.
    virtual void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

    // False stops the walk: later components get no click.
    virtual bool OnClick() { return true; }
    virtual bool OnSimulateClick() { return true; }
    virtual void UpdateByUserMapObject(const UserMapObject&) {}
    virtual void UpdateAfterContent() {}
    virtual void SetupPanels() {}

    MapObject* Object = nullptr;

private:
    bool _destroyed = false;
};
