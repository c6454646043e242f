#pragma once
// The blast of a dynamite on a story island. It spreads from the dynamite's
// cell over the neighbouring cells like a flood and takes the jungle objects
// it meets until its force is spent, each with the energy the force allots.
// The blow sequence reports the whole blast with one "story_bomb"; then the
// objects fall, the clouds over them open and their drop flies to the player.
// Placed dynamite, balloon bombs and the story's own dynamite use it.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Queries/Operations/Api/Story/StoryBombObject.h"
#include "Network/Sockets/AliveGuard.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class AdOptions;

class StoryObjectDynamiteComponent : public MapObjectAbstractComponent {
public:
    // The lock key every object of a running blast holds.
    static constexpr const char* REMOVING_KEY = "removing_object";
    static constexpr const char* EXPLODE_ANIM = "cur";
    static constexpr const char* BLOW_ANIM = "blow";
    // The flood goes no further out than this ring.
    static constexpr int MAX_RING = 300;
    static constexpr float PREVIEW_JUMP_SECONDS = 0.3f;
    // The preview reaches one cell further out each this many seconds.
    static constexpr float PREVIEW_SECONDS_PER_CELL = 1.0f / 30.0f;
    // The blast goes on this long after the explosion starts.
    static constexpr float BLOW_SECONDS = 0.3f;
    static constexpr float OPEN_CLOUDS_SECONDS = 0.5f;

    // The server form of one object's energy.
    using EnergyValue = StoryBombObject;

    // An object the blast reaches and the energy it gets. The model is held so
    // that the drop is still known once the object has left the map.
    struct BlowedUpObject {
        engine::Handle<::MapObject> Object;
        std::shared_ptr<::UserMapObject> Model;
        int Energy = 0;
    };
    using BlowedUpObjects = std::vector<BlowedUpObject>;

    // Recomputes the reach for the force; with needDraw the reached objects
    // jump, the nearest first.
    void UpdateBlowedUpObjects(int force, bool needDraw);
    void HideBlowedUpObjects() {}
    // The blow sequence over the reach of the last update, copied now, so a
    // new preview does not change a running blast; the advert options (none
    // for null) are copied too. Whatever step fails, the objects lose
    // REMOVING_KEY at the end.
    engine::Promise<void> Blow(const AdOptions* adOptions);

    // The watched advert's options; none at once for -1.
    static engine::Promise<std::optional<AdOptions>> ShowAd(int advertId);
    // The player's cell, or the nearest cell the clouds have opened around it;
    // the dynamite's own cell on a map without a player.
    IsoCell GetPlayerLastPoint() const;
    bool IsPointLocked(IsoCell cell) const;

    const BlowedUpObjects& LastBlowedUpObjects() const { return _blowedUpObjects; }
    // The running blast's energies by map object id; a later object of the
    // same id replaces an earlier one.
    StoryBombObject::Energies ServerBlowedUpObjects() const;

    virtual engine::Promise<void> BlowAll();
    virtual void SendRequest(const AdOptions* adOptions);
    virtual engine::Promise<void> OpenClouds();
    // Gives the player the drop of every blown object that was cleared, in
    // one go, and flies it from the dynamite.
    virtual engine::Promise<void> DropResult();
    virtual engine::Promise<void> ExplodeAnim();
    virtual BlowedUpObjects GetBlowedUpObjects(int force);
    virtual BlowedUpObjects GetBlowedUpObjects(const std::vector<IsoCell>& points, int force);

protected:
    // Queues "story_bomb" for the running blast; nothing in the farm editor.
    void QueueBlowRequest(const AdOptions* adOptions, int objectId, int itemsPriory) const;
    engine::Promise<void> BlowAnim();

    BlowedUpObjects _blowedUpObjects;
    // The objects of the running blast.
    BlowedUpObjects _blowing;
    AliveGuard _alive;

private:
    static void BlowObject(::MapObject& object, int energy);
    void ShowPreview() const;
};
