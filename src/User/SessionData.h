#pragma once
// State of one application run that is never sent: a full load makes it anew,
// a soft load keeps it.

#include <memory>
#include <optional>

class UserQuestAbstract;

class SessionData {
public:
    // The quest the quest screens last showed; the quest list opens on it when
    // no other quest is asked for. None at first.
    std::shared_ptr<UserQuestAbstract> LastFocusQuest;
    // The latest answer's "gdpr": it outweighs the settings file, which may
    // arrive after that answer and would put its own value back. None until
    // an answer carries it.
    std::optional<bool> NeedGDPRFromServer;
};
