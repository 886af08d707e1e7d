#include "host/HostBridge.h"

#include "common/Navigation.h"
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

void g_marketClick(std::function<void()> afterRating) {
    g_askParent([afterRating = std::move(afterRating)] {
        g_rateApp();
        if (afterRating) afterRating();
    });
}

bool g_rateApp() {
    if (!g_sendHostMessage(kHostMessageRateApp)) return false;
    g_userData.koraScore = g_addSaturated(g_userData.koraScore, kRatingPoints);
    g_saveKoraUserData();
    return true;
}

std::string g_getOnlinePara(const char*) { return std::string(); }

void g_shareClick() {}
