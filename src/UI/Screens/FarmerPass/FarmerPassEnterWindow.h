#pragma once
// The farmer pass's entry: the seasons of the catalogue as cards, the text of
// what comes next, and on the first visit a two-step introduction that holds
// the window open until it is read. The first season starts by itself on the
// first opening that finds it new.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class FarmerPassSeason;
class ScrollRectController;
class ScrollViewAdvanced;
class UserOfferFarmerPass;

class FarmerPassEnterWindow : public AbstractWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassEnterWindow";
    static constexpr int INIT_STEPS = 2;
    // The step whose text tells of a finished season.
    static constexpr int COMPLETE_STEP = 4;
    static constexpr float LIST_DELAY_SECONDS = 0.3f;

    // Resolved when the window closes; at once, opening nothing, while the
    // first season's start is awaited or when the window is refused.
    static engine::Promise<void> Of();
    // True when this call started season 1.
    static engine::Promise<bool> checkFirstFarmerPass();
    // Sends the season's start (or continuation) with input locked and applies
    // the answer; false, sending nothing, for a season without an offer or
    // without a server, and when the server refuses.
    static engine::Promise<bool> StartSeason(const FarmerPassSeason& season);
    static bool IsCheckingFirstFP() { return isCheckingFirstFP; }

    void Init();
    void drawDesc();
    void onClick();
    bool onTutorClick();
    static bool needInitTutor();
    bool needCompleteTutor() const;
    void PlaySoundNextSeason() const;
    void Close() override;

    int CurStep() const { return curStep; }
    static bool WasComplete() { return wasComplete; }
    static int CurSeasonId() { return curSeasonId; }
    // A new run (or a test) starts with no season change seen.
    static void ResetClassState();

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<::ScrollRectController> ScrollRectContr;
    engine::Handle<ScrollViewAdvanced> ScrollView;
    engine::Handle<ButtonText> BtnOk;
    engine::Handle<BasicButton> BtnClose;
    engine::Handle<engine::GameObject> TutorLocker;

    std::shared_ptr<UserOfferFarmerPass> offer;
    engine::Promise<void> closePromise;

protected:
    void OnAwake() override;

private:
    bool IntroductionShown() const { return curStep >= 1 && curStep <= INIT_STEPS; }
    void StartIntroduction();
    void FillSeasons();
    std::string PassDesc(const std::string& base) const;

    static inline bool wasComplete = false;
    static inline int curSeasonId = 0;
    static inline bool isCheckingFirstFP = false;

    int curStep = 0;
    std::vector<std::shared_ptr<void>> _seasons;
};
