/*
 * Turns a record's type and roles into a localisation key at construction, and translates that key
 * with both participants' names whenever the text is read.
 */
#include "User/Chat/SystemMessage.h"

#include "Game.h"

SystemMessage::SystemMessage(const ChatMessageServer* record) : UserMessage(record)
{
    // Text that came with the record wins over the derived key.
    if (text.empty()) {
        text = KeyFor(type, role1, role2);
    }
}

std::string SystemMessage::KeyFor(int type, int role1, int role2)
{
    switch (type) {
    case 1:
        return "chat_system_messages_comein";
    case 2:
        return "chat_system_messages_comeout";
    case 3:
        // Tested first, because -1 is also below role1 and would read as a promotion. Roles 3 to 2
        // give rang_up.
        if (role2 == -1) {
            return "chat_system_messages_excluded";
        }
        // A smaller role number is a higher rank.
        return role2 < role1 ? "chat_system_messages_rang_up" : "chat_system_messages_rang_down";
    case 4:
        return "chat_system_messages_invited_by";
    case 5:
        return "chat_system_messages_adopted_by";
    default:
        return {};
    }
}

std::string SystemMessage::SenderName() const { return Game::Localize("chat_sender_system"); }

std::string SystemMessage::Text() const { return Game::Localize(text, {Participant1Name(), Participant2Name()}); }
