#pragma once
// The big bubble over a party guest: the wish with its reward stars, a button
// that gives the items or changes the clothes, and a search button for item
// wishes. Either button closes the bubble after its action, as a touch outside
// it does; closing runs the close action once and removes the bubble. The
// party subsystem draws it; until then it only keeps what it shows.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

class GuestTask;

class GuestBubbleBig : public engine::Component {
public:
    void Init(std::shared_ptr<const GuestTask> task, std::function<void()> onApply, std::function<void()> onSearch,
        std::function<void()> onClose);
    void Apply();
    void Search();
    void Close();

    const std::shared_ptr<const GuestTask>& Task() const { return _task; }

private:
    std::shared_ptr<const GuestTask> _task;
    std::function<void()> _onApply;
    std::function<void()> _onSearch;
    std::function<void()> _onClose;
    bool _closed = false;
};
