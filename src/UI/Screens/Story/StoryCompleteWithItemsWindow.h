#pragma once
// Says that an island's story is complete and shows what its end quest gives:
// the main reward large (a decoration with its ribbon, an item, or the zoo
// animal the island sends), the other rewards small, the finished island's
// pin and, while the island stays open, the time left before it closes.

#include "Static/Items/SubjectCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;
class StoryMapPipka;
class UserStory;
class UserTaskLocation;

class StoryCompleteWithItemsWindow : public AbstractWindow {
public:
    static constexpr std::string_view PATH = "img/story/complete/";
    // Always shown among the other rewards.
    static constexpr std::array<std::string_view, 29> SECOND_ITEMS{"Money1", "Money2", "Exp", "Plank", "Duct_Tape",
        "Bolt", "Screw", "Nail", "Wood_Panel", "Dynamite", "Demolition_Charge", "Saw", "Axe", "Shovel",
        "FarmerDoubleToken", "FarmerCarOrder", "FarmerTrain", "Land_Deed", "Mallet", "Marker_Stake", "antiseptic",
        "red_paint", "shingles", "rope", "float", "net", "Pickaxe", "island_bomb", "ticket_train_order"};
    // Pictures shown in the wide frame.
    static constexpr std::array<std::string_view, 3> SPEEDUP_HOUSE_ITEMS{"item_Drawing", "item_Grindstone", "item_Pipe"};
    // The catalogue item treated as the aviary key.
    static constexpr int aviaryKeyId = -1;
    static constexpr float SMALL_HEIGHT = 520.0f;

    struct Rewards {
        std::optional<SubjectCount> Main;
        std::vector<SubjectCount> Others;
    };
    // A meta item wins when there is one, else the aviary key, else whatever
    // is not always among the others; of several, the last.
    static Rewards ChooseRewards(const std::vector<SubjectCount>& rewards);

    // Every other window closed first; none when refused.
    static StoryCompleteWithItemsWindow* Of(UserStory& story, UserTaskLocation& userStoryEndTask);

    engine::Handle<engine::RectTransform> body;
    float smallHeight = SMALL_HEIGHT;
    engine::Handle<engine::Text> txtTitle, txtDesc, txtDesc2, txtClose, txtTimer;
    engine::Handle<StoryMapPipka> pipka;
    engine::Handle<ButtonText> button;
    engine::Handle<engine::Image> mainIcon, wideIcon;
    engine::Handle<engine::GameObject> ribbon;
    engine::Handle<engine::Text> ribbonName;
    std::vector<engine::Handle<ItemCountView>> otherItemsViews;

    void Init(UserStory& story, UserTaskLocation& endTask);
    bool IsNeedTimer() const { return hasTimer; }
    int AnimalId() const { return animalId; }
    const Rewards& Shown() const { return _rewards; }

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void Draw();
    void DrawTimer();
    void DrawButton();
    void DrawRewardsText();
    void DrawMainPicture();
    void DrawOthers();
    void MarkRewardEntitiesNew() const;

    UserStory* userStory = nullptr;
    UserTaskLocation* userStoryEndTask = nullptr;
    int animalId = -1;
    bool needGoToZoo = false;
    bool isPet = false;
    bool isDecor = false;
    bool isPart = false;
    bool isAnimal = false;
    bool hasTimer = false;
    Rewards _rewards;
    engine::Disposable _timer;
};
