// The host-call facility in the browser: there is no Java host, so a call is logged and,
// when the page that embeds the game defines window.tamuHost.sendMsg(code), handed to it.
#include <emscripten.h>

#include "base/Log.h"
#include "host/HostCall.h"

namespace {
// clang-format off
EM_JS(int, tamu_host_send, (int code), {
    var host = window.tamuHost;
    if (!host || typeof host.sendMsg !== "function") return 0;
    try {
        host.sendMsg(code);
    } catch (e) {
        err("tamu: window.tamuHost.sendMsg failed: " + e);
        return 0;
    }
    return 1;
});
// clang-format on
}  // namespace

namespace eng::host {

bool callStaticVoidInt(const std::string& classPath, const std::string& method, const std::string& signature,
                       int argument) {
    bool sent = tamu_host_send(argument) != 0;
    logInfo("host call " + classPath + "." + method + signature + "(" + std::to_string(argument) + ")" +
            (sent ? " sent to window.tamuHost" : ": no host page"));
    return sent;
}

}  // namespace eng::host
