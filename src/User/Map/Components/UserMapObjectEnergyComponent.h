#pragma once
// The story energy spent on an obstacle of a story island, a click at a time.
// Once the spent energy reaches the clicks the obstacle needs, it is cleared.

#include "User/Map/Components/UserMapObjectStoryComponent.h"

class AdOptions;

class UserMapObjectEnergyComponent : public UserMapObjectStoryComponent {
public:
    // The obstacle is fully spent.
    static constexpr int SPENT = -1;

    // A non-zero "enrg" is applied as the spent energy.
    void Update(const ServerUserMapObject& objData) override;

    // Clears the obstacle, without a command, when the count is negative or
    // reaches its clicks. The component may be gone when it returns.
    void SetEnergy(int count);
    // Spends `count` more energy: paid and sent when `needRequest`.
    void AddEnergyRequest(int count, bool needRequest, int playerX, int playerY, const AdOptions* adOptionsDouble,
        const AdOptions* adOptionsRemove);
    // Sets the spent energy to `count` (-1: the clicks left), paid and sent
    // when `needRequest`. The object stays until the server clears it.
    void SetEnergyRequest(int count, bool needRequest, int playerX, int playerY, int itemsPriory,
        const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove);

    int Energy = 0;

private:
    void Request(int count, int playerX, int playerY, int itemsPriory, const AdOptions* adOptionsDouble,
        const AdOptions* adOptionsRemove) const;
};
