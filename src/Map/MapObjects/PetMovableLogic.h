#pragma once
// The walk of a pet about the farm's roads: a random walker that never steps
// on its forbidden cells, hops cell by cell when it is a rabbit, and stands
// with its own idle animations.

#include "IsoEngine/IsoRandomMovableLogic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Entity;
class MapObject;

class PetMovableLogic : public IsoRandomMovableLogic {
public:
    static constexpr float SPEED = 3.0f;
    static constexpr float RABBIT_SPEED = 23.88f;
    static constexpr float PET_STAY_PROBABILITY = 0.5f;
    // The hop's walk has begun before the rabbit leaves its cell.
    static constexpr float RABBIT_HOP_DELAY = 0.33f;

    PetMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal);
    // A hop still waiting to leave its cell goes with the walker.
    ~PetMovableLogic() override { _hopDelay.Kill(); }

    bool isRabbit() const;
    bool isBomber() const;
    MapObject* mapObject() const;
    const std::vector<IsoCell>& ForbiddenPoints() const { return _forbiddenPoints; }
    bool IsRabbitMove() const { return _isRabbitMove; }

    void SetFlip(bool flip) override;
    void SetMove(bool moving) override;

protected:
    PetMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal, std::vector<IsoCell> forbiddenPoints);

    void RemoveForbiddenMoves(std::vector<IsoCell>& moves) const override;
    void MakeMove(IsoCell move, std::function<void()> again) override;

private:
    void Hop(IsoCell target, std::function<void()> again);
    void PlayLooped(const std::string& animation) const;

    std::shared_ptr<const Entity> _entity;
    bool _isRabbitMove = false;
    std::vector<IsoCell> _forbiddenPoints;
    engine::Sequence _hopDelay;
    // Outlives no hop: a hop that ends after the walker is gone does nothing.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};
