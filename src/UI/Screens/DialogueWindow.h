#pragma once
// One phrase of a conversation between two characters: a portrait on each
// side with its name plate, the bubble's pointer towards the speaker, the
// phrase, a continue and a skip button. The speaker's plate has a colour of
// its own; the listener's plate and portrait are dimmed. A hide callback that shows the next
// phrase keeps the window open, so a conversation plays in one window and
// only the text and the portraits that changed are animated.

#include "Network/Sockets/AliveGuard.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class DialogueWindow : public AbstractWindow {
public:
    // (picture name, display name)
    using Pers = std::pair<std::string, std::string>;
    using Callback = std::function<void()>;

    static constexpr float TEXT_APPEAR_DISAPPEAR_TIME = 0.2f;
    static constexpr float PERS_ICON_MOVE_TIME = 0.2f;
    static constexpr float PERS_ICON_SCALE_TIME = 0.3f;
    static constexpr float MAX_ICON_LOAD_TIME = 1.2f;
    static constexpr float PERS_ICON_SCALE = 1.3f;
    static constexpr float CLOSE_TIME_AFTER_FIRST_DIALOGUE = 0.3f;
    static constexpr float INACTIVE_PERS_SCALE = 0.8f;
    static constexpr float PERS_LEAVE_DISTANCE = 100.0f;

    // The portrait a side shows, entering from and leaving to its side.
    class PersIcon {
    public:
        PersIcon(engine::RectTransform& parent, std::string icon, const std::string& name);
        void SetActive(bool isActive);

        std::string Icon;
        engine::Handle<engine::RectTransform> holder;
        engine::Handle<engine::CanvasGroup> holderCanvasGroup;
        // None on a side nobody speaks from.
        engine::Handle<engine::Image> picture;
        engine::Promise<void> loadPromise;

    private:
        // Shared with the scale step that waits for the picture, which may outlive the portrait.
        std::shared_ptr<engine::Tween> scaleTween = std::make_shared<engine::Tween>();
    };

    // One side: its container, name plate and the portraits entering and leaving.
    class PersHolder {
    public:
        PersHolder(engine::RectTransform& container, engine::Text* nameText);
        void SetPersIcon(const std::string& icon, const std::string& name, bool isActive);

        engine::Handle<engine::RectTransform> persContainer;
        engine::Handle<engine::Text> nameText;
        engine::Vector3 leavePosition;
        std::unique_ptr<PersIcon> persIcon;
        std::unique_ptr<PersIcon> persIconRemoving;
        bool firstLoad = true;
        // Counts the changes: a start step of an older change finds a newer count and does nothing.
        double lastLoadTime = 0;

    private:
        void StartChange(double changeTime, const std::shared_ptr<bool>& ran);
        void SetName(const std::string& name);
        void MarkPlate(bool isActive);

        engine::Sequence persSequence;
        std::string _pendingName;
        AliveGuard _alive;
    };

    // The phrase in the dialogue window on top when it may take it, else in a
    // new one; none when the window on top cannot close or no window opens.
    static DialogueWindow* OfLocalized(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
        bool isLeftActive, bool minimizeTopScreen, Callback onHide = nullptr, Callback onSkip = nullptr);
    // The same with `txt` and the display names given as localisation keys.
    static DialogueWindow* OfNoneLocalized(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
        bool isLeftActive, bool minimizeTopScreen, Callback onHide = nullptr, Callback onSkip = nullptr);
    static std::string GetIconName(const std::string& iconPath);

    DialogueWindow& ShowDialogue(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
        bool isLeftActive, Callback onHide, Callback onSkip);
    void SetSkipBtn(bool value);
    // The skip callback, then Close.
    void Skip();
    // Ignored while the phrase's lock runs; stays open when the hide callback shows another phrase.
    void Close() override;

    PersHolder* LeftHolder() const { return persHolderLeft.get(); }
    PersHolder* RightHolder() const { return persHolderRight.get(); }
    const std::string& LastText() const { return lastText; }

    engine::Handle<engine::Text> txtPhrase;
    engine::Handle<engine::Button> btnContinue;
    engine::Handle<engine::Button> btnSkip;
    engine::Handle<engine::RectTransform> leftPersContainer;
    engine::Handle<engine::RectTransform> rightPersContainer;
    engine::Handle<engine::Text> leftPersNameTxt;
    engine::Handle<engine::Text> rightPersNameTxt;
    engine::Handle<engine::GameObject> leftPipka;
    engine::Handle<engine::GameObject> rightPipka;

    // The speakers of the phrase on screen, which a monologue keeps as the other side.
    Pers LeftPers;
    Pers RightPers;
    float ANIMATION_CANT_CLOSE_TIME = 0.6f;

protected:
    void OnAwake() override;

private:
    void ChangeText(const std::string& txt);

    Callback OnHide;
    Callback OnSkip;
    bool _wasChange = true;
    std::optional<engine::Promise<void>> canCloseAwait;
    std::unique_ptr<PersHolder> persHolderLeft;
    std::unique_ptr<PersHolder> persHolderRight;
    engine::Sequence textSequence;
    std::string lastText;
};
