#pragma once
// Asks the player for a name and keeps it in the map's key table, where texts
// with the key's placeholder show it; on the estates the server keeps it too.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

class ChooseNameAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "ch_nm";
    static constexpr std::string_view NAME = "Окно выбора навания";
    static constexpr std::string_view DESC = "Задает ключ в окне выбора имени";
    static constexpr std::string_view LOCK_KEY = "ch_nm";
    static constexpr std::string_view HEAD_PATH = "img/heads/head_";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Completes once the name is chosen.
    engine::Promise<void> Execute() override;
    void onChoose(const std::string& value);

private:
    engine::Promise<void> Choose(std::shared_ptr<const engine::Sprite> head);
};
