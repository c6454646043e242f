#pragma once
// The base of the party's tutorials: the host who speaks in every party
// dialogue, one dialogue window shared by all party lines, and the pointer-hand
// helpers that the party tutorial and the party windows share, so that at most
// one party hand shows at a time. A concrete party tutorial gives the host and
// keeps its steps as flags.

#include "Tutors/AbstractTutor.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class DialogueWindow;
class MapObject;
class TutorHand;
class TutorUISelector;

namespace engine {
class GameObject;
class Image;
class Transform;
}

class PartyTutor : public AbstractTutor {
public:
    // The hand's turn about the screen axis, in degrees.
    enum class HandDirection { Down = 0, Right = 90, Up = 180, Left = 270 };
    // A side of a dialogue: portrait name and display name; empty for nobody.
    using Pers = std::pair<std::string, std::string>;

    explicit PartyTutor(std::string key) : AbstractTutor(std::move(key)) {}

    // Closes the shared dialogue window first.
    void Dispose(bool needSave) override;

    virtual std::string PERS_ICON() const = 0;
    // A localisation key.
    virtual std::string PERS_NAME() const = 0;
    virtual std::string EMO_NORMAL() const = 0;
    virtual std::string EMO_JOY() const = 0;
    virtual std::string EMO_SAD() const = 0;
    virtual std::string EMO_PENSIVE() const = 0;
    virtual std::string EMO_SURPRISED() const = 0;

    // Whether the step still has to be shown.
    virtual bool NeedTutor(int tutorStep) const = 0;
    using AbstractTutor::SaveTutor;
    virtual void SaveTutor(int tutorStep) = 0;
    // Runs the step through `tutorPromise` when it is due and records it.
    virtual engine::Promise<void> CheckAndShow(int tutorStep, std::function<engine::Promise<void>()> tutorPromise) = 0;

    // The host's portrait with that emotion; joy without one.
    std::string TutorPersIcon(const std::optional<std::string>& emotion = std::nullopt) const;
    // That portrait into the picture; without its art, a tile with the host's name.
    engine::Promise<std::optional<engine::Sprite>> LoadTutorPers(
        engine::Image& pers, const std::optional<std::string>& emotion = std::nullopt) const;
    // Loads the host's five portraits into the cache.
    void AssetsPreload() const;
    // A line of the host alone; the neutral face without an emotion.
    engine::Promise<void> ShowTutorDialogue(
        const std::string& message, const std::optional<std::string>& emotion = std::nullopt, bool isLeft = true);
    // Resolved when the player moves past the line. With `showPlayerPers` the
    // player's character speaks on the left and the host listens on the right.
    engine::Promise<void> ShowDialogue(
        const std::string& dialogue, bool showPlayerPers, const std::string& metaEmotion, bool isLeftActive);
    // The line in the shared dialogue window, opened when there is none; its
    // skip button hidden. Rejected when no dialogue window can show it.
    static engine::Promise<void> ShowDialogue(
        const std::string& dialogue, const Pers& leftPers, const Pers& rightPers, bool isLeftActive);

    // A hand on an interface element, turned by the direction and moved to the
    // HUD's top layer, where no scroll mask cuts it. The previous hand closes
    // once the new one is there.
    static void CreateTurorHand(engine::Transform* parent, HandDirection direction, engine::Vector2 offset);
    // An angle above 180 also mirrors the hand, so that Left points the other way up.
    static void CreateTurorHand(engine::Transform* parent, float angle, engine::Vector2 offset);
    // The same hand kept under `parent`, turned without mirroring.
    static void CreateTurorHandOnParent(engine::Transform* parent, float angle, engine::Vector2 offset);
    // A hand over a map object; with `showTime` above 0 it closes itself after that many seconds.
    static void CreateHand(MapObject* mapObject, engine::Vector2 offset, float showTime);
    // A hand on an interface element where the hand asset places it.
    static void CreateUIHand(engine::Transform* target, engine::Vector2 offset);
    // Closes the shared hand when it still exists.
    static void RemoveTutorHand();

    // A copy of the element with a bubble saying the localised text, replacing the
    // previous selector; resolved at the first tap on it. Pending when no selector can be made.
    static engine::Promise<void> CreateBubbleUISelector(
        engine::GameObject* target, const std::string& text, engine::Vector2 bubbleOffset);
    // The same with an arrow turned toward the copy.
    static engine::Promise<void> CreateArrowUISelector(
        engine::GameObject* target, const std::string& text, engine::Vector2 arrowOffset);
    // A copy of the button with a hand on it: a press runs `onClick`, then resolves once.
    static engine::Promise<void> CreateButtonHandUISelector(engine::GameObject* targetBtn, std::function<void()> onClick,
        engine::Vector2 handOffset, HandDirection direction, bool alphaBack);
    // Closes the shared selector when it still exists.
    static void RemoveUISelector();

    // The turn of a hand as (x, y, z) degrees: a half turn about x mirrors it.
    static engine::Vector3 HandRotation(float angle, bool mirrorPastHalfTurn);
    // Offsets this small are taken for none.
    static bool IsOffset(engine::Vector2 offset) { return offset.SqrMagnitude() >= 9.99999944e-11f; }

    // The dialogue window in use.
    static inline engine::Handle<DialogueWindow> currentDialogue;
    // The hand placed by the helpers.
    static inline engine::Handle<::TutorHand> Hand;
    // The selector placed by the helpers.
    static inline engine::Handle<TutorUISelector> tutorUISelector;

private:
    static void PlaceUIHand(engine::Transform* parent, float angle, engine::Vector2 offset, bool onParent);
};
