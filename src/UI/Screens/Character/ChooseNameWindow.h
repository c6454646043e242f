#pragma once
// The window where the player names something (a character, a place). Least
// form until the social screens come: it logs the request and answers with
// the default name; a test stands in for the player through Answer.

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

class ChooseNameWindow {
public:
    struct Request {
        // A localisation key.
        std::string Title;
        std::string DefaultName;
        std::shared_ptr<const engine::Sprite> Avatar;
        bool RemoveDefOnActivate = false;
        bool LockClose = false;
        // The default name is a prepared text rather than the player's own.
        bool IsDefaultNameInitial = false;
    };

    // The name confirmed for a request; none answers with the default name.
    static inline std::function<engine::Promise<std::string>(const Request&)> Answer;

    // A promise of the name chosen.
    static engine::Promise<std::string> Of(const std::string& title, const std::string& defaultName,
        std::shared_ptr<const engine::Sprite> avatarSprite, bool removeDefOnActivate, bool lockClose,
        bool isDefaultNameInitial);
};
