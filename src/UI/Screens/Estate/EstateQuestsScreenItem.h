#pragma once
// One card of the estate quests carousel: the task's picture, the quest's first
// reward, and either the action button or, while the quest's estate object is
// being built, the speed-up button with its price (0 when an advert pays).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class LocationTask;
class MapObject;
class MapObjectEstateBubbleComponent;
class UserMapLevelsComponent;
class UserQuestLocation;

class EstateQuestsScreenItem : public engine::Component {
public:
    static constexpr const char* ICON_FOLDER = "img/estate/tasks/";
    static constexpr const char* SPEED_UP_KEY = "speed_up";
    static constexpr const char* BUTTON_KEY = "est_quest_go";
    // The kind of the card picture's stand-in tile.
    static constexpr std::string_view STAND_IN_KIND = "estate_quest";

    void Init(std::shared_ptr<UserQuestLocation> quest, std::function<void()> onClick);
    void LoadIcon();
    void SetAlpha(float value);

    // The quest's first task; none for a quest without one.
    const LocationTask* Task() const;
    std::string IconPath() const;
    // Seconds of building of the level the object shows.
    int BuildTime() const;
    bool NeedBuilding() const { return BuildTime() > 0; }
    bool IsBuilding() const;
    // Seconds left on the object's build timer: -1 without one, never below 0 with one.
    std::int64_t Timer() const;
    // The object's bubble while its map object lives; null after.
    MapObjectEstateBubbleComponent* LiveBubble() const;

    std::vector<engine::Handle<engine::CanvasGroup>> CanvasGroups;
    engine::Handle<BasicButton> Panel;
    engine::Handle<BasicButton> Button;
    engine::Handle<ButtonTextIcon> ButtonSpeedUp;
    engine::Handle<engine::Text> TextCost;
    engine::Handle<engine::Image> IconCost;
    engine::Handle<engine::Image> Icon;
    std::shared_ptr<UserQuestLocation> Quest;
    MapObjectEstateBubbleComponent* Bubble = nullptr;
    UserMapLevelsComponent* MapLevels = nullptr;

protected:
    void Awake() override;

private:
    void ShowPrice();
    void ShowCost();

    engine::Handle<MapObject> _object;
};
