/*
 * Turns a posted form body into a JSON object and renders a fixed HTML page that greets the player
 * named by its "uid" field.
 */
#include "tools/devserver/SupportDesk.h"

#include "tools/devserver/RequestTarget.h"

#include <string>

namespace devserver {

namespace {

// Letters, digits and a few marks only, so a player's uid cannot write markup into the page.
std::string PlainText(std::string_view text)
{
    std::string plain;
    for (const char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        // The test works on bytes, so a letter of two UTF-8 bytes becomes two question marks.
        plain += keep ? c : '?';
    }
    return plain;
}

} // namespace

Json SupportDesk::ReadForm(std::string_view body)
{
    Json form = Json::object();
    while (!body.empty()) {
        // Pairs are split before decoding, so an encoded "&" stays part of its value: "a=1%262&b"
        // gives "1&2" for a and an empty b. A name posted twice keeps the last value, and a pair
        // without a name is dropped.
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const std::size_t equals = pair.find('=');
        const std::string key = PercentDecode(pair.substr(0, equals));
        if (!key.empty()) {
            form[key] = equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1));
        }
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    }
    return form;
}

HttpReply SupportDesk::Page(const Json& form)
{
    const std::string uid = PlainText(TextField(form, "uid"));
    return {200,
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Farm support</title></head>\n"
        "<body><h1>Farm support</h1><p>Player " + uid + ": write to us and we answer here.</p></body></html>\n",
        "text/html"};
}

} // namespace devserver
