#pragma once
// The advert offer at a map object (a story locker container offers it as its
// advert point): the point, the reward and the text that announces it.

#include "Static/Items/ItemCount.h"
#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <string>
#include <vector>

class UserMapObjectAdvertComponent : public UserMapObjectAbstractComponent {
public:
    // The point from "advert"; the reward and its text only when it carries one.
    void Update(const ServerUserMapObject& objData) override;

    int AdvertId = 0;
    std::string TranslKey;
    std::vector<std::string> TranslArgs;
    std::vector<ItemCount> AdvertReward;
};
