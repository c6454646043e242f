#pragma once
// The reward of the player's final place in the party's global board: asked
// from the server as the window opens, shown with the place and a cup for the
// first three places; closing flies the items, which came with the answer.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Party/PartyWindow.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;

class PartyGlobalRatingRewardWindow : public PartyWindow {
public:
    static constexpr const char* CUP_IMAGE_PATH = "img/airship/cup_";

    // Null when there is no window controller or the window is refused.
    static PartyGlobalRatingRewardWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party);

    std::string ClassName() const override { return "PartyGlobalRatingRewardWindow"; }

    void Init(const std::shared_ptr<UserStoryOfferParty>& party);
    void Close() override;
    // Places 1 to 3; no final place (-1 or 0) has no cup.
    bool NeedCup() const { return place >= 1 && place < 4; }

    engine::GameObject* panel = nullptr;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> worldRatingText;
    engine::Handle<engine::Text> placeText;
    engine::Handle<engine::Text> rewardText;
    engine::GameObject* itemsContainer = nullptr;
    engine::Handle<ButtonText> okButton;
    engine::GameObject* loader = nullptr;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Image> cup;
    std::vector<ItemCount> reward;
    int place = -1;
    std::vector<ItemCountView*> itemsList;

protected:
    void OnAwake() override;

private:
    void OnAnswer(const std::vector<ItemCount>& drop);
    void DrawTexts();
    void DrawCup();
    void ShowContent(bool shown);
};
