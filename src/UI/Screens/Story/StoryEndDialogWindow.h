#pragma once
// The end of a story: its character slides in and says the story's end
// title and text, the items the story used and the reward won fill two grids,
// and a pulsing line asks for a tap, which closes the window and hands the
// story back to its controller. The blocked face says instead, through the
// player's own character, that a feature comes from another island.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
struct Sprite;
class Text;
} // namespace engine
class UserStory;

enum class StoryDialogWindowType { EndStory = 0, SpeedUpHouseBlocked = 1 };

class StoryEndDialogWindow : public AbstractWindow {
public:
    using Callback = std::function<void()>;

    static constexpr int MAX_ITEMS_ON_SCREEN = 18;
    static constexpr float PERS_APPEAR_TIME = 0.5f;
    static constexpr float PERS_START_X = -300.0f;
    static constexpr float TAP_PULSE_SCALE = 1.2f;
    static constexpr float TAP_PULSE_TIME = 2.0f;

    // The blocked face.
    static StoryEndDialogWindow* Of();
    // The end face with the story character's picture.
    static StoryEndDialogWindow* Of(UserStory& userStory, std::vector<ItemCount> reward, std::vector<ItemCount> items,
        bool byTimeOut, Callback onHide, bool endDialogInQueue);
    // The end face rewarding one item, with the given picture of the named character.
    static StoryEndDialogWindow* Of(UserStory& userStory, const ItemCount& reward, std::vector<ItemCount> items,
        std::string persIcon, std::string persName);
    // The player's own picture for the blocked faces.
    static std::string PlayerPersIcon();
    // What a character's picture shows without art: the player's name for the
    // player's picture, else the given name, else the name the character's
    // file stands for.
    static engine::Sprite PersStandIn(const std::string& persIcon, const std::string& persName = {});

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> titleTimeout;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::GameObject> descContainer;
    engine::Handle<engine::Text> tapToContinue;
    engine::Handle<engine::Text> titleAlterIsland;
    engine::Handle<engine::Image> persImage;
    engine::Handle<engine::GameObject> ItemsGrid;
    engine::Handle<engine::GameObject> RewardGrid;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> pointsItem;

    StoryDialogWindowType Type() const { return _type; }
    const std::vector<ItemCount>& ItemList() const { return itemList; }
    bool EndDialogInQueue() const { return endDialogInQueue; }

    void Init();
    void Init(UserStory& story, std::vector<ItemCount> reward, std::vector<ItemCount> items, bool byTimeOut,
        Callback onHide, bool endDialogInQueue, std::string persIcon, std::string persName = {});
    // Closes, then hands back to the caller once, on the close that happened.
    void Close() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Draw();
    void DrawPers();
    void DrawText();
    void DrawItemsTo(engine::GameObject& parent, const std::vector<ItemCount>& items);
    void DrawReward(engine::GameObject& parent, const std::vector<ItemCount>& items);
    void DrawSpeedUpHouseText();
    void AddItemView(engine::GameObject& parent, const ItemCount& item);

    StoryDialogWindowType _type = StoryDialogWindowType::EndStory;
    UserStory* userStory = nullptr;
    std::vector<ItemCount> reward;
    std::vector<ItemCount> itemList;
    bool byTimeOut = false;
    Callback onHide;
    bool endDialogInQueue = false;
    std::string persIcon;
    // The name a picture without art shows; empty to take it from the picture's file.
    std::string persName;
    // Where the layout stands the character, beside the panel: it slides in to there.
    engine::Vector2 _persHome{};
    engine::Sequence _persAppear;
    engine::Sequence _tapPulse;
};
