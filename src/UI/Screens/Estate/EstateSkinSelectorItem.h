#pragma once
// One entry of the estate skin strip: the level's picture, its glow, the "new"
// badge and the lock mark. A tap chooses it; on the second estate a second
// tap within a second applies it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class EntityEstateLevel;

class EstateSkinSelectorItem : public engine::Component {
public:
    static constexpr const char* NEW_KEY = "alarm_new";
    // The kind of a skin's stand-in tile, where its picture has no art.
    static constexpr std::string_view STAND_IN_KIND = "estate_skin";

    using Action = std::function<void(EstateSkinSelectorItem&)>;

    void Init(std::shared_ptr<EntityEstateLevel> level, bool isNew, bool isLock, Action clickAction, Action doubleClick);
    // The glow follows the badge as it is now; a chosen entry then loses its badge.
    void SetSelect(bool selected);
    void SetNewAlert(bool show);
    void SetLock(bool show);

    bool IsLocked() const { return _isLocked; }
    bool IsNewAlert() const { return _isNewAlert; }

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> Glow;
    engine::Handle<engine::GameObject> NewAlert;
    engine::Handle<engine::GameObject> Lock;
    engine::Handle<engine::Text> NewText;
    engine::Handle<BasicButton> Button;
    std::shared_ptr<EntityEstateLevel> Level;

protected:
    void Awake() override;

private:
    bool _isLocked = false;
    bool _isNewAlert = false;
};
