#pragma once
// One row of the farmer pass track: a threshold's prize, the tokens it needs,
// its share of the progress bar, the premium lock and the take button. The end
// row (threshold id -1) is the door to the next season.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;
class FarmerPassWindow;
class UserOfferFarmerPass;
class UserOfferFarmerPassThreshold;
struct ItemCount;

class FarmerPassItemView : public ScrollItemViewContent {
public:
    static constexpr float PROGRESSBAR_SPEED = 0.8f;
    static constexpr int END_ROW_ID = -1;
    static constexpr const char* ENTITY_FLIGHT_LOCK_KEY = "FarmerPassItemView";
    static constexpr float ENTITY_FLIGHT_SECONDS = 1.6f;
    static constexpr const char* LOCK_PICTURE = "img/fp/FP_lock";
    static constexpr const char* LOCK_KIND = "fp_lock";
    static constexpr const char* CHEST_KIND = "fp_chest";
    static constexpr const char* DOOR_KIND = "fp_door";
    static constexpr int STATE_BELOW = 1;
    static constexpr int STATE_REACHED = 2;
    static constexpr int STATE_DONE = 3;

    // Adds the row to a copy of its template.
    static void Attach(engine::GameObject& root);
    // The share of a half-bar filled at `value` over a half-bar of `span`
    // tokens, from 0 to 1; an empty interval is full once reached, so two
    // thresholds of the same need never give a NaN fill.
    static float HalfBarShare(float value, float span);

    // Finds the row's parts by name; the pass tutorials borrow "Btn" and "ProgressBack".
    void Bind();
    // `data` is a UserOfferFarmerPassThreshold.
    void SetData(const std::shared_ptr<void>& data) override;
    void Refresh();
    // Takes the row's prize; resolved once its items were shown.
    engine::Promise<void> Open();
    // Runs the bar from `from` to `to` half-bar units at PROGRESSBAR_SPEED.
    engine::Promise<void> MakeAnim(float from, float to);
    // `progress` from 0 to 2 + the centre share.
    void SetProgress(float progress);
    void showButton(int byCount);
    void HideButton();
    engine::Promise<void> AnimChest();
    int CurrentTokens() const;
    bool canOpenByPremium() const;
    void LockUp();
    void DrawDoor();
    // Flies the entities taken to the shop button, holding input meanwhile.
    void FlyEntities(const std::vector<std::shared_ptr<Entity>>& entities);

    const std::shared_ptr<UserOfferFarmerPassThreshold>& Threshold() const { return threshold; }
    // The fills the bar shows, 0 to 1 each, and the animator's "state".
    float LeftFill() const { return _fills[0]; }
    float CenterFill() const { return _fills[1]; }
    float RightFill() const { return _fills[2]; }
    int State() const { return _state; }

    std::array<engine::Handle<engine::Image>, 2> BottImage;
    std::array<engine::Handle<engine::Image>, 2> GrndDekor;
    engine::Handle<engine::Image> Hint;
    engine::Handle<engine::Image> RewardPrefab;
    engine::Handle<engine::Image> DoorBack;
    engine::Handle<engine::Image> Door;
    engine::Handle<engine::RectTransform> PrizeToken;
    engine::Handle<engine::RectTransform> PrizePremium;
    engine::Handle<engine::RectTransform> Progress;
    engine::Handle<engine::RectTransform> ProgressBack;
    engine::Handle<engine::RectTransform> ProgressLeft;
    engine::Handle<engine::RectTransform> ProgressCenterFill;
    engine::Handle<engine::RectTransform> ProgressRight;
    engine::Handle<engine::GameObject> Galka;
    engine::Handle<engine::GameObject> Lock;
    engine::Handle<engine::GameObject> TokenBox;
    engine::Handle<engine::Text> TokenCnt;
    engine::Handle<ButtonText> Btn;
    engine::Handle<engine::GameObject> GreenBtn;
    engine::Handle<engine::GameObject> TextBtn;
    engine::Handle<engine::Animator> Anim;

    std::shared_ptr<UserOfferFarmerPassThreshold> threshold;
    std::shared_ptr<UserOfferFarmerPass> offer;
    engine::Handle<FarmerPassWindow> fpwindow;
    float progCenterPercent = 1;
    engine::Sequence countTween;
    std::string url;
    bool needEntity = false;
    std::shared_ptr<Entity> prevEntity;
    engine::Handle<engine::GameObject> prevEntityObject;
    engine::Handle<engine::Image> lastRewardImage;
    std::string _lastRewardItemName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::RectTransform* PrizePoint() const;
    std::string PrizePicturePath() const;
    void RefreshEndRow(int tokens);
    void RefreshPrize();
    engine::Sprite PrizeStandIn() const;
    void RefreshBars(int tokens);
    void SetState(int state);
    void SetFills(float left, float center, float right);
    void SetupHint();
    // One tutorial at most, for the first token or double token, else the zoo or museum prize.
    void TellTutorials(const std::vector<ItemCount>& items);
    // The pass window hides the HUD: while stashed prizes fly, a copy of its
    // shop button shows where they land.
    void ShowShopButtonCopy();
    void HideShopButtonCopy();

    std::array<float, 3> _fills{};
    int _state = 0;
    engine::Disposable _flight;
    engine::Handle<engine::GameObject> _shopButtonCopy;
    bool _flightLocked = false;
    bool _tutorialStarted = false;
};
