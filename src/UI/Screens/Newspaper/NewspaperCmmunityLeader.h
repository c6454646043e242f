#pragma once
// The newspaper's community leader column: the current leading community, or
// the list of earlier ones, each with its score and a way to its community.

#include "UI/Screens/Newspaper/NewspaperLeaderColumn.h"

#include <string>

struct ServerNewspaperCommunityLeader;

class NewspaperCmmunityLeader : public NewspaperLeaderColumn {
public:
    // The column on that node, made once; null without the node.
    static NewspaperCmmunityLeader* On(engine::GameObject* node);

    void Init(NewspaperWindow& window);
    void MultiClanMode();
    void SingleClanMode();
    void FillClanView(NewspaperCommunityUserView& entry, const ServerNewspaperCommunityLeader* leader);
    void OpenLeadCommunity(const std::string& id);
};
