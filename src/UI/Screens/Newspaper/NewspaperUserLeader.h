#pragma once
// The newspaper's player leader column: the current leading player, or the
// list of earlier ones, each with avatar, score and a visit to the farm.

#include "UI/Screens/Newspaper/NewspaperLeaderColumn.h"

struct ServerNewspaperUserLeader;

class NewspaperUserLeader : public NewspaperLeaderColumn {
public:
    // The column on that node, made once; null without the node.
    static NewspaperUserLeader* On(engine::GameObject* node);

    void Init(NewspaperWindow& window);
    void MultiUserMode();
    void SingleUserMode();
    void FillUserView(NewspaperCommunityUserView& entry, const ServerNewspaperUserLeader& leader);
    void OpenLeadUser(const ServerNewspaperUserLeader& leader);
};
