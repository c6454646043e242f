/*
 * Gives the reference its value behaviour: copying clones the held record, moving hands over the
 * pointer, and an empty reference stays empty in both. These bodies sit here because they need
 * ServerUser complete, which the header only declares.
 */
#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

ServerUserRef::ServerUserRef() = default;
ServerUserRef::ServerUserRef(ServerUser user) : _user(std::make_unique<ServerUser>(std::move(user))) {}
ServerUserRef::ServerUserRef(const ServerUserRef& other)
    : _user(other._user ? std::make_unique<ServerUser>(*other._user) : nullptr)
{
}
ServerUserRef::ServerUserRef(ServerUserRef&& other) noexcept = default;
ServerUserRef& ServerUserRef::operator=(ServerUserRef&& other) noexcept = default;
ServerUserRef::~ServerUserRef() = default;

ServerUserRef& ServerUserRef::operator=(const ServerUserRef& other)
{
    // Spares a pointless deep copy on self-assignment. Otherwise the new record is built before
    // the old one is released, so a copy that throws leaves this one as it was.
    if (this != &other) {
        _user = other._user ? std::make_unique<ServerUser>(*other._user) : nullptr;
    }
    return *this;
}

void ServerUserRef::reset()
{
    _user.reset();
}

bool engine::json::Codec<ServerUserRef>::Read(const Node& node, ServerUserRef& out, ReadContext& context)
{
    // Reads into a temporary, so a failed read leaves out untouched, while a successful one
    // without a player empties it.
    std::optional<ServerUser> user;
    if (!Codec<std::optional<ServerUser>>::Read(node, user, context)) {
        return false;
    }
    out = user ? ServerUserRef(std::move(*user)) : ServerUserRef();
    return true;
}

void engine::json::Codec<ServerUserRef>::Write(const ServerUserRef& value, Value& out)
{
    if (value) {
        Codec<ServerUser>::Write(*value, out);
    }
}
