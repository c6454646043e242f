#pragma once
// One reward box of the online bonus: closed, reached (after its activation
// animation, played once) or opened, with its time threshold.

#include "UI/Screens/OnlineBonus/IOnlineBonusOffer.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;

class OnlineBonusItem : public engine::Component {
public:
    static constexpr const char* CLOSED = "st_0";
    static constexpr const char* TR_1 = "st_0-1";
    static constexpr const char* ACTIVE = "st_1";
    static constexpr const char* TR_2 = "st_1-2";
    static constexpr const char* OPENED = "st_2";

    engine::Handle<BasicButton> button;
    engine::Handle<engine::GameObject> rewardBox;
    engine::Handle<engine::Text> timer;

    // Finds its fields among the box's nodes, named after them.
    void Bind();
    void SetTask(std::shared_ptr<IOnlineBonusOffer::Task> task, std::function<void()> onClick);
    std::string GetAnim() const;
    engine::Promise<void> SetActive();
    engine::Promise<void> SetOpened();

    const std::shared_ptr<IOnlineBonusOffer::Task>& Task() const { return _task; }
    // The animation the box plays now, looped after its transition.
    const std::string& Playing() const { return _playing; }

private:
    engine::Promise<void> Play(const std::string& once, const std::string& looped);

    std::shared_ptr<IOnlineBonusOffer::Task> _task;
    std::optional<std::string> TaskStatus;
    std::string _playing;
};
