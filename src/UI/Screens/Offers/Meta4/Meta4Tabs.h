#pragma once
// The camp and reward tabs of the fourth meta event's window: the chosen tab
// takes the camp tab's template look and shows its screen and progress. A lock
// (while a scene plays) keeps the shown tab.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/core/Color.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine
class BasicButton;
class TutorHand;

class Meta4Tabs : public engine::Component {
public:
    engine::Handle<engine::Image> campTab;
    BasicButton* campButton = nullptr;
    engine::Handle<engine::Text> campText;
    engine::Handle<engine::Image> rewardTab;
    BasicButton* rewardButton = nullptr;
    engine::Handle<engine::Text> rewardText;
    engine::GameObject* campScreen = nullptr;
    engine::GameObject* campProgress = nullptr;
    engine::GameObject* rewardScreen = nullptr;
    engine::GameObject* rewardProgress = nullptr;
    engine::Transform* tutorHandPosition = nullptr;
    // Set by the window while a scene plays.
    bool _lock = false;

    void Init(bool isCampTab);
    void ActivateTab(bool isCampTab);
    void DrawTabs(bool isCampTab);
    void ShowContent(bool isCampTab);
    // The hand over the reward tab, pointing down at it.
    void CreateTutorHand();
    void LockButtons() { _lock = true; }
    void UnlockButton() { _lock = false; }

    bool IsCampTab() const { return _isCampTab; }
    TutorHand* Hand() const { return _tutorHand.Get(); }

protected:
    void OnDestroy() override;

private:
    struct Style {
        std::optional<engine::Sprite> Sprite;
        // A tab drawn without a sprite shows its look by its tint alone.
        engine::Color TabColor;
        // Our texts have no font asset of their own: the size stands for it.
        float FontSize = 0;
        engine::Color Color;
    };

    static void Apply(const engine::Handle<engine::Image>& tab, const engine::Handle<engine::Text>& text, BasicButton* button,
        const Style& style);
    // The tab's text keeps the look of its tab, not the press tint.
    static void KeepTextLook(BasicButton* button, const engine::Handle<engine::Text>& text);
    void SaveStyles();

    Style _activeStyle;
    Style _inactiveStyle;
    bool _isCampTab = true;
    engine::Handle<TutorHand> _tutorHand;
    engine::CompositeDisposable _clicks;
};
