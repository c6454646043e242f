#pragma once
// One star row of a production building: as many stars as its number, the
// star's bonus in percent, and a held hint that explains the bonus.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class EntityStar;

class EntityStarsItemView : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> Stars;
    engine::Handle<engine::Text> Text;

    void Init(int id, const EntityStar& starData, const std::string& entityModelID);
    void LoadHint(const EntityStar& starData, const std::string& entityModelID);
    static std::string GetHintDesc(const EntityStar& starData, const std::string& entityModelID);
    // "+15%" for a bonus of 15, "0%" for none.
    static std::string BonusText(int value);

protected:
    void Awake() override;
};
