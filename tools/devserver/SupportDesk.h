#pragma once
// The support desk that a scenario's "support" section points the client at:
// POST support.php takes the URL-encoded form that identifies the player and
// answers the desk's HTML page. The form is kept in the request log for tests.

#include "tools/devserver/HttpReply.h"
#include "tools/devserver/JsonFields.h"

#include <string_view>

namespace devserver {

class SupportDesk {
public:
    static constexpr std::string_view File = "support.php";

    // The form's fields in the order posted, each decoded; a field without "=" is empty.
    static Json ReadForm(std::string_view body);
    // The desk's page, greeting the player the form names.
    static HttpReply Page(const Json& form);
};

} // namespace devserver
