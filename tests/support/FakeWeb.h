#pragma once
// A web of scripted answers by URL for code that downloads through a fetch
// function: every request is recorded; an unknown URL answers 404; a URL that
// is held keeps its requests waiting until it is let go.

#include "engine/core/Promise.h"
#include "engine/io/Http.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test {

class FakeWeb {
public:
    void Serve(const std::string& url, const std::string& body, long status = 200)
    {
        _replies[url] = {status, body};
    }
    void Remove(const std::string& url) { _replies.erase(url); }
    // The next `count` requests of the URL answer 500, the later ones what it serves.
    void FailTimes(const std::string& url, int count) { _failures[url] = count; }
    void Hold(const std::string& url) { _held[url]; }
    // Answers the waiting requests of the URL with what it serves now; later ones answer at once.
    void LetGo(const std::string& url)
    {
        auto waiting = std::move(_held[url]);
        _held.erase(url);
        for (auto& promise : waiting) {
            promise.Resolve(Answer(url));
        }
    }

    std::function<engine::Promise<engine::HttpResponse>(const std::string&)> Fetcher()
    {
        return [this](const std::string& url) {
            _requests.push_back(url);
            if (auto failing = _failures.find(url); failing != _failures.end() && failing->second > 0) {
                --failing->second;
                engine::HttpResponse failed;
                failed.Result = engine::HttpResult::ProtocolError;
                failed.StatusCode = 500;
                failed.Error = "HTTP 500";
                return engine::Promise<engine::HttpResponse>::Resolved(failed);
            }
            if (auto held = _held.find(url); held != _held.end()) {
                held->second.emplace_back();
                return held->second.back();
            }
            return engine::Promise<engine::HttpResponse>::Resolved(Answer(url));
        };
    }

    // Posts answer as fetches of the URL do; their bodies are kept in order.
    std::function<engine::Promise<engine::HttpResponse>(const std::string&, const std::string&)> Poster()
    {
        return [this, fetch = Fetcher()](const std::string& url, const std::string& body) {
            _bodies.push_back(body);
            return fetch(url);
        };
    }

    const std::vector<std::string>& Bodies() const { return _bodies; }
    const std::vector<std::string>& Requests() const { return _requests; }
    long Count(const std::string& url) const { return std::count(_requests.begin(), _requests.end(), url); }
    void ClearRequests() { _requests.clear(); }

private:
    engine::HttpResponse Answer(const std::string& url) const
    {
        engine::HttpResponse response;
        response.Result = engine::HttpResult::Success;
        response.StatusCode = 404;
        if (const auto reply = _replies.find(url); reply != _replies.end()) {
            response.StatusCode = reply->second.first;
            response.Body.assign(reply->second.second.begin(), reply->second.second.end());
        }
        if (response.StatusCode != 200) {
            response.Result = engine::HttpResult::ProtocolError;
            response.Error = "HTTP " + std::to_string(response.StatusCode);
        }
        return response;
    }

    std::map<std::string, std::pair<long, std::string>> _replies;
    std::map<std::string, std::vector<engine::Promise<engine::HttpResponse>>> _held;
    std::map<std::string, int> _failures;
    std::vector<std::string> _requests;
    std::vector<std::string> _bodies;
};

} // namespace test
