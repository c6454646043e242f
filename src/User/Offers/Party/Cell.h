#pragma once
// One tile of the beauty salon's board: its kind's id (the tile shows 2 to
// that power), what it pays when the game ends, whether it is the max kind,
// which never merges, and its kind's weight when a new tile is placed.

#include "UI/Screens/MiniGames/Play2048/ICell.h"

#include <cstdint>
#include <string>
#include <vector>

class Cell : public ICell {
public:
    Cell(std::int32_t id, float spawnChance, std::vector<ItemCount> reward, bool isMax);

    std::int32_t Id() const override { return _id; }
    // "img/Party/BeautySaloon/2048_{id}".
    std::string Icon() const override;
    std::vector<ItemCount> Reward() const override { return _reward; }
    bool IsMax() const override { return _isMax; }
    float SpawnChance() const { return _spawnChance; }

    // Appends the extra reward's counts.
    void SetExtra(const std::vector<ItemCount>& extra);

private:
    std::int32_t _id;
    std::vector<ItemCount> _reward;
    bool _isMax;
    float _spawnChance;
};
