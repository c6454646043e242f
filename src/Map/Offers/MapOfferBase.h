#pragma once
// The map side of an offer that lives on a map: made by its offer for one
// map's offer controller, started once and disposed of once. Kinds build their
// scene objects in Start; their deferred work checks IsDisposed.

#include <memory>

class MapBase;
class MapOfferController;
class UserOffer;

class MapOfferBase : public std::enable_shared_from_this<MapOfferBase> {
public:
    MapOfferBase(MapOfferController& controller, std::shared_ptr<::UserOffer> userOffer);
    virtual ~MapOfferBase() = default;
    MapOfferBase(const MapOfferBase&) = delete;
    MapOfferBase& operator=(const MapOfferBase&) = delete;

    // The controller's map; none once the controller has let go of it.
    virtual MapBase* Map() const;
    virtual ::MapOfferController& Controller() const { return _controller; }
    virtual const std::shared_ptr<::UserOffer>& UserOffer() const { return _userOffer; }
    bool IsDisposed() const { return _isDisposed; }

    virtual void Start() {}
    virtual void Dispose() { _isDisposed = true; }

private:
    ::MapOfferController& _controller;
    std::shared_ptr<::UserOffer> _userOffer;
    bool _isDisposed = false;
};
