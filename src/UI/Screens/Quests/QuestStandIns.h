#pragma once
// What the quest screens' pictures show while they have no art: the quest
// giver as a tile with the character's name, a task as the stand-in of its
// item (else a tile of its text's letters), so that a quest card still says
// who asks and for what.

#include "engine/scene/Sprite.h"

class UserQuestAbstract;
class UserTaskAbstract;

class QuestStandIns {
public:
    QuestStandIns() = delete;

    // Named by the character's text ("pers_<code>", the last part of its picture's path).
    static engine::Sprite Pers(const UserQuestAbstract& quest);
    static engine::Sprite Task(const UserTaskAbstract& task);
};
