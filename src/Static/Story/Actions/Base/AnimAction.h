#pragma once
// Plays an animation on its map object a number of times, then returns it to
// its idle animation unless told to stay on the last frame.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Actions/IBase/ISoundAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <string_view>
#include <vector>

class AnimAction : public AbstractAction, public ISoundAction, public IObjectAction, public IDropAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "anim";
    static constexpr std::string_view NAME = "Анимация";
    static constexpr std::string_view DESC = "Анимируем объект";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Waits for the last play; 0 plays queue the animation once behind what is queued.
    engine::Promise<void> Execute() override;
    // The object goes back to its idle animation at once.
    engine::Promise<void> SkipExecute() override;
    void OnSkip() override;
    // The animations of the object's controller, by name.
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override;
    void SetSelectDrop(const std::string& value) override;
    // The animations of the action's object as choices; none without the object or its controller.
    static std::vector<Choice> AnimationsOf(const AbstractAction& action);
    std::string Sound() const override { return StringParam(2); }
    std::string SoundPath() const override;

private:
    // Made once: a second run of the same object completes at once.
    engine::Promise<void> _animPromise;
};
