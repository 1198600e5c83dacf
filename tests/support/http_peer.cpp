/*
 * Drives a Python web server with commands in JSON: each goes through `peer_.ask`, and replies
 * that carry data are parsed here.
 */
#include "support/http_peer.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace hollin {

using Json = nlohmann::json;

HttpPeer::HttpPeer(Scheme scheme) : peer_("http_peer", {scheme == Scheme::Https ? "https" : "http"}) {
    // The address comes first and the certificate path second, for either scheme, so the order of
    // these reads matters.
    base_ = peer_.readLine();
    certificatePath_ = peer_.readLine();
}

void HttpPeer::answer(const std::string& path, const std::vector<Answer>& answers) {
    Json list = Json::array();
    for (const Answer& each : answers) {
        // Bodies travel as hex because JSON text must be valid UTF-8, while a body may hold any
        // bytes.
        list.push_back({{"status", each.status},
                        {"body", toHex(viewOf(each.body))},
                        {"headers", each.headers},
                        {"fault", each.fault}});
    }
    peer_.ask(Json{{"path", path}, {"answers", list}}.dump());
}

std::int64_t HttpPeer::flooded() {
    return Json::parse(peer_.ask(R"({"flooded": true})")).get<std::int64_t>();
}

std::vector<HttpPeer::Request> HttpPeer::takeRequests() {
    std::vector<Request> requests;
    for (const Json& each : Json::parse(peer_.ask("{}"))) {
        requests.push_back({each["method"], each["target"], each["range"], each["body"]});
    }
    return requests;
}

std::vector<std::string> HttpPeer::takeTargets() {
    std::vector<std::string> targets;
    // This uses up the same list as `takeRequests`, so a request shows up in only one of the two.
    for (const Request& request : takeRequests()) {
        targets.push_back(request.target);
    }
    return targets;
}

}  // namespace hollin
