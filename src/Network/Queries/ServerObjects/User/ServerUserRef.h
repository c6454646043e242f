#pragma once
// A player record held inside a record that a player record itself holds (a
// market slot names its buyer, a wish the friend it is about). It owns its
// record on the heap, so the record types need not contain each other, and
// behaves like an optional: empty until the answer carries the player.
// Copies copy the record.

#include "engine/json/Mapper.h"

#include <memory>

struct ServerUser;

class ServerUserRef {
public:
    ServerUserRef();
    ServerUserRef(ServerUser user);
    ServerUserRef(const ServerUserRef& other);
    ServerUserRef(ServerUserRef&& other) noexcept;
    ServerUserRef& operator=(const ServerUserRef& other);
    ServerUserRef& operator=(ServerUserRef&& other) noexcept;
    ~ServerUserRef();

    bool has_value() const { return _user != nullptr; }
    explicit operator bool() const { return has_value(); }
    const ServerUser& operator*() const { return *_user; }
    ServerUser& operator*() { return *_user; }
    const ServerUser* operator->() const { return _user.get(); }
    ServerUser* operator->() { return _user.get(); }
    void reset();

private:
    std::unique_ptr<ServerUser> _user;
};

// Read and written like a std::optional<ServerUser>.
template <>
struct engine::json::Codec<ServerUserRef> {
    static bool Read(const Node& node, ServerUserRef& out, ReadContext& context);
    static void Write(const ServerUserRef& value, Value& out);
};
