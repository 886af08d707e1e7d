#include "host/HostBridge.h"

#include "data/ResultRules.h"
#include "host/HostCall.h"

namespace {
HostMessageObserver& observer() {
    static HostMessageObserver current;
    return current;
}
}  // namespace

HostMessageObserver g_setHostMessageObserver(HostMessageObserver o) {
    HostMessageObserver previous = std::move(observer());
    observer() = std::move(o);
    return previous;
}

bool g_sendHostMessage(int code) {
    if (observer()) observer()(code);
    return eng::host::callStaticVoidInt(kHostClassPath, kHostSendMethod, kHostSendSignature, code);
}

void g_marketClick() {
    g_sendHostMessage(kHostMessageRateApp);
    g_userData.koraScore = g_addSaturated(g_userData.koraScore, kRatingPoints);
    g_saveKoraUserData();
}

std::string g_getOnlinePara(const char*) { return std::string(); }

void g_shareClick() {}
