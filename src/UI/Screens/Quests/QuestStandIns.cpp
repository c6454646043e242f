/*
 * Builds the replacement pictures for quest givers and tasks, each from a kind, a text to show and
 * a code that identifies the subject.
 */
#include "UI/Screens/Quests/QuestStandIns.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserTaskAbstract.h"

#include <memory>
#include <string>

namespace {

constexpr std::string_view QUEST_PERS_KIND = "character";
constexpr std::string_view QUEST_TASK_KIND = "task";
constexpr std::string_view QUEST_PERS_PREFIX = "pers_";

} // namespace

engine::Sprite QuestStandIns::Pers(const UserQuestAbstract& quest)
{
    const std::string path = quest.GetPersIconName();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // key. A path "a/b/pers_x" gives the key "pers_x" and the code "x"; the text is looked up by
    // the full key, and skipped when the code is empty.
    const std::string key = path.substr(path.rfind('/') + 1);
    const std::string code = key.starts_with(QUEST_PERS_PREFIX) ? key.substr(QUEST_PERS_PREFIX.size()) : key;
    return IconStandIn::PortraitOf(QUEST_PERS_KIND, code.empty() ? std::string() : Game::Localize(key), code);
}

engine::Sprite QuestStandIns::Task(const UserTaskAbstract& task)
{
    if (const std::shared_ptr<Item> item = task.IconStandInItem()) {
        return ItemsIconFactory::StandInFor(*item);
    }
    return IconStandIn::SpriteOf(QUEST_TASK_KIND, task.Description(), std::to_string(task.Id()));
}
