#pragma once
// The curtain that covers the screen while the game switches maps or reloads:
// it plays "in" to close, shows the download progress, a spinner and the tips
// of the map being loaded, and plays "out" to open again. Without a curtain
// animation both finish at once.

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MapLoaderView : public engine::Component {
public:
    // Plays the named curtain animation once; resolved when it has ended.
    using PlayAnimation = std::function<engine::Promise<void>(const std::string& name)>;

    static constexpr const char* PRELOADER_START_TEXT = "island_preloader_start";
    static constexpr const char* PRELOADER_CREATE_OBJECTS_TEXT = "island_preloader_create_objects";
    static constexpr const char* PRELOADER_CREATE_CLOUDS_TEXT = "island_preloader_create_clouds";
    static constexpr const char* PRELOADER_CREATE_QUESTS_TEXT = "island_preloader_create_quest";
    static constexpr const char* PRELOADER_CREATE_MINI_GAME_TEXT = "island_preloader_create_mini_games";

    // True from Show or ShowInstant until Hide.
    static engine::ReactiveProperty<bool>& IsVisible();
    // The curtain's scale on a screen of this size: enough to cover any shape.
    static float CoverScale(float width, float height);
    // The HUD's curtain: its art over the whole screen, the tip, the progress
    // text and the spinner; inactive until a map loads.
    static void BuildTemplate(engine::GameObject& root);

    bool IsActive() const;
    // Closes the curtain for the map (1 home, 999 zoo, 0 a reload); resolved
    // at once when it is already up. A show during a hide waits for the hide.
    virtual engine::Promise<void> Show(int mapId = 0);
    // Shows the localised "downloading_res_2" with the whole value.
    virtual void SetProgress(float value);
    virtual engine::Promise<void> Hide();
    // Covers the screen at once, held at the start of "out" until ResumePlay.
    void ShowInstant();
    // Lets the held "out" play (or the running animation end), then deactivates
    // the curtain; IsVisible stays as it is.
    void ResumePlay();
    void ShowCircle();
    void HideCircle();

    int LastMapId() const { return _lastMapId; }
    float Progress() const { return _progress; }
    const std::string& ProgressText() const { return _progressText; }
    bool IsShowing() const { return _isShowing; }
    bool IsHiding() const { return _isHiding; }

    engine::Text* text = nullptr;
    engine::Text* textTips = nullptr;
    engine::GameObject* loaderImage = nullptr;
    engine::GameObject* skeletonAnimation = nullptr;
    PlayAnimation Animation;
    float TipDuration = 1;

protected:
    void Update() override;

private:
    engine::Promise<void> Play(const std::string& name) const;
    void ClearTexts();
    void ApplyCoverScale();
    void Raise();
    void ShowProgressText(bool active);
    void RunTips(int mapId);
    // One tip and, when the map has its own, its numbered follow-ups; rejected
    // once the curtain is gone, which stops the chain.
    engine::Promise<void> TipStep(std::string key, int mapId, bool withSubTips);

    int _lastMapId = -1;
    float _progress = 0.0f;
    std::string _progressText;
    bool _isShowing = false;
    bool _isHiding = false;
    bool _outHeld = false;
    engine::Promise<void> _animationPromise = engine::Promise<void>::Resolved();
};
