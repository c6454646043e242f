#pragma once
// The reward of the player's place in the party room: the group's items, its
// box and box entity, with a cup of the group's rank; closing gives them and
// takes the reward on the server.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Party/PartyWindow.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;

class PartyRoomRewardWindow : public PartyWindow {
public:
    static constexpr const char* CUP_IMAGE_PATH = "img/airship/cup_";
    static constexpr const char* BOX_TYPE = "submarinerewardbox";
    static constexpr float NO_ENTITY_HEIGHT = 245;
    static constexpr float NO_ENTITY_WIDTH = 200;

    // Null when there is no window controller or the window is refused.
    static PartyRoomRewardWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party);

    std::string ClassName() const override { return "PartyRoomRewardWindow"; }

    void Init(const std::shared_ptr<UserStoryOfferParty>& party);
    // Gives the items and the entity, takes the reward on the server and closes.
    void Close() override;
    bool NeedCup() const { return cupPosition < 4; }

    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> entityText;
    engine::Handle<engine::RectTransform> entityContainer;
    engine::GameObject* itemsContainer = nullptr;
    engine::GameObject* bigItemsContainer = nullptr;
    engine::Handle<engine::Image> cupImage;
    engine::Handle<ButtonText> okButton;
    std::vector<ItemCount> rewardItems;
    std::vector<ItemCount> boxItems;
    std::shared_ptr<Entity> entity;
    int entityCount = 0;
    int place = -1;
    int cupPosition = 4;

protected:
    void OnAwake() override;

private:
    void Draw();
    void DrawItems();
    void DrawEntity();
    void DrawCup();
    void GiveReward();

    bool _given = false;
};
