#pragma once
// A guest of the party walking the party map: the view of a model object of
// its own, made from the guest's entity, with its task bubble. A guest's first
// appearance plays its arrival.

#include "Map/MapObjects/MapObjectLocation.h"

#include <memory>

class MapObjectPartyGuestBubbleComponent;
class PartyGuest;

class MapObjectPartyGuest : public MapObjectLocation {
public:
    static constexpr int GUEST_MODEL_ID = -1;

    std::shared_ptr<const ::PartyGuest> PartyGuest;
    // A script holds the guest; nothing else may resume its scripts.
    bool IsScriptLocked = false;

    bool IsFirstInit() const { return _isFirstInit; }
    MapObjectPartyGuestBubbleComponent* BubbleComp() const;
    void Init(std::shared_ptr<const ::PartyGuest> partyGuest, bool isFirstInit);

    using MapObjectLocation::Init;

private:
    bool _isFirstInit = false;
};
