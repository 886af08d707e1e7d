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

void g_openRatingPage(std::function<void()> afterRating) {
    g_askParent([afterRating = std::move(afterRating)] {
        g_rateApp();
        if (afterRating) afterRating();
    });
}

bool g_rateApp() {
    if (!g_sendHostMessage(kHostMessageRateApp)) return false;
    g_userData.crosswordPoints = g_addSaturated(g_userData.crosswordPoints, kRatingPoints);
    g_saveCrosswordProgress();
    return true;
}

std::string g_onlineParameter(const char*) { return std::string(); }

void g_shareApp() {}
