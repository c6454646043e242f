// Script employers: which of two scripts runs on a character, how a status
// reaches an employer, and how its promise tells the end from a disposal.

#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Story/NPCScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using E = ScriptEmployerBase;

constexpr int SCENARIO = NPCScript::SCRIPT_TYPE_SCENARIO;
constexpr int INTERACTION = NPCScript::SCRIPT_TYPE_INTERACTION;
constexpr int AUTO_RUN = NPCScript::SCRIPT_TYPE_AUTO_RUN;
constexpr int CLICK = NPCScript::SCRIPT_TYPE_CLICK_INTERACTION;
constexpr int OTHER = 7;

std::shared_ptr<E> EmployerOf(int type, int id = 1) { return E::Of(std::make_shared<NPCScript>(id, type), nullptr); }

TEST(ScriptEmployerBaseTest, ANewEmployerMeetsTheCurrentOneByBothKinds)
{
    struct Case {
        int newType;
        int oldType;
        int expected;
    };
    const Case cases[] = {
        {SCENARIO, SCENARIO, E::PLAY_NEW_CMD},
        {SCENARIO, INTERACTION, E::PLAY_NEW_CMD},
        {SCENARIO, AUTO_RUN, E::PLAY_NEW_CMD},
        {SCENARIO, CLICK, E::PLAY_NEW_CMD},
        {SCENARIO, OTHER, E::NONE_CMD},
        {INTERACTION, SCENARIO, E::WAIT_NEW_CMD},
        {INTERACTION, INTERACTION, E::WAIT_OLD_CMD},
        {INTERACTION, AUTO_RUN, E::WAIT_NEW_CMD},
        {INTERACTION, CLICK, E::WAIT_NEW_CMD},
        {INTERACTION, OTHER, E::WAIT_NEW_CMD},
        {AUTO_RUN, SCENARIO, E::END_NEW_CMD},
        {AUTO_RUN, INTERACTION, E::END_NEW_CMD},
        {AUTO_RUN, AUTO_RUN, E::END_NEW_CMD},
        {AUTO_RUN, OTHER, E::END_NEW_CMD},
        {CLICK, SCENARIO, E::END_NEW_CMD},
        {CLICK, INTERACTION, E::WAIT_OLD_CMD},
        {CLICK, AUTO_RUN, E::PLAY_NEW_CMD},
        {CLICK, CLICK, E::PLAY_NEW_CMD},
        {CLICK, OTHER, E::NONE_CMD},
        {OTHER, SCENARIO, -1},
    };
    for (const Case& c : cases) {
        const auto fresh = EmployerOf(c.newType, 1);
        const auto current = EmployerOf(c.oldType, 2);
        EXPECT_EQ(fresh->CompareWith(current.get()), c.expected)
            << "new type " << c.newType << " over old type " << c.oldType;
    }
}

TEST(ScriptEmployerBaseTest, TheCommonRulesComeBeforeTheKinds)
{
    const auto script = std::make_shared<NPCScript>(1, INTERACTION);
    const auto fresh = E::Of(script, nullptr);

    EXPECT_EQ(fresh->CompareWith(nullptr), E::PLAY_NEW_CMD) << "an idle character";
    EXPECT_EQ(fresh->CompareWith(fresh.get()), E::NONE_CMD) << "itself";
    EXPECT_EQ(fresh->CompareWith(E::Of(script, nullptr).get()), E::END_NEW_CMD) << "a script that already runs";

    const auto gone = EmployerOf(SCENARIO, 2);
    gone->Dispose();
    EXPECT_EQ(fresh->CompareWith(gone.get()), E::PLAY_NEW_CMD) << "a disposed current employer";
    EXPECT_EQ(gone->CompareWith(nullptr), E::NONE_CMD) << "a disposed new employer";
}

TEST(ScriptEmployerBaseTest, EndingResolvesAndDisposesWhileDisposingRejects)
{
    const auto ended = EmployerOf(AUTO_RUN);
    ended->UpdateByStatus(E::PLAY);
    ended->UpdateByStatus(E::END);
    EXPECT_TRUE(ended->Promise.IsResolved());
    EXPECT_TRUE(ended->IsDisposed());
    ended->UpdateByStatus(E::STOP);
    EXPECT_EQ(ended->LastStatus, E::END) << "a disposed employer takes no status";

    const auto dropped = EmployerOf(AUTO_RUN);
    dropped->UpdateByStatus(E::STOP);
    dropped->Dispose();
    EXPECT_TRUE(dropped->Promise.IsRejected());
    EXPECT_EQ(dropped->LastStatus, E::STOP);
}

} // namespace
