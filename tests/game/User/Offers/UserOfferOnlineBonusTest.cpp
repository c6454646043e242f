// The online bonus box the tutorials look at: the last reached one, else the
// first not opened, numbered from 1.

#include "User/Offers/UserOfferOnlineBonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UserOfferOnlineBonusTest, TheLastReachedBoxElseTheFirstUnopenedElseNone)
{
    const struct {
        std::vector<std::string> statuses;
        int id;
        bool active;
    } cases[] = {{{"active", "active", "closed"}, 2, true}, {{"end", "closed", "closed"}, 2, false},
        {{"closed", "active"}, 2, true}, {{"end", "end"}, 0, false}, {{}, 0, false}};
    for (const auto& c : cases) {
        UserOfferOnlineBonus offer;
        offer.TaskStatuses = c.statuses;
        const auto task = offer.LastActiveTask();
        EXPECT_EQ(task ? task->Id : 0, c.id) << c.statuses.size();
        EXPECT_EQ(task && task->IsActive(), c.active) << c.id;
    }
}

} // namespace
