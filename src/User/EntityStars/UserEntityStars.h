#pragma once
// One production entity's star progress: the progress toward the next star,
// the stars reached and the definition of the last one. Records from the
// server set it; the star window buys the next star through it.

#include "engine/core/Promise.h"

#include <memory>
#include <string>

class EntityProduction;
class EntityStar;
struct ServerEntityStars;

class UserEntityStars {
public:
    explicit UserEntityStars(std::shared_ptr<EntityProduction> entity);

    // Applies "tm" and "s". A record that cannot be applied stops after the
    // steps already done and is logged; false then.
    bool Update(const ServerEntityStars* record);
    // The star at position `Stars`; none once all are reached.
    const EntityStar* GetNextEntityStar() const;
    // The diamonds the next star costs now, less the share of its requirement already done.
    int GetMoney2ForBuy() const;
    // Pays and queues "objgetstar"; rejected, with nothing changed, without a
    // next star or with too few diamonds.
    engine::Promise<void> GetStar();
    void PlaySoundRepair() const;

    std::shared_ptr<EntityProduction> Entity;
    int Time = 0;
    int Stars = 0;
    const EntityStar* CurrentStar = nullptr;

private:
    void RaiseObjectsUpdate() const;

    std::string _modelId;
    int _id = -1;
};
