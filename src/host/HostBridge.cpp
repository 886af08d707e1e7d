#include "host/HostBridge.h"

#include "data/UserData.h"
#include "host/HostCall.h"

bool g_sendHostMessage(int code) {
    return eng::host::callStaticVoidInt(kHostClassPath, kHostSendMethod, kHostSendSignature, code);
}

void g_marketClick() {
    g_sendHostMessage(kHostMessageRateApp);
    g_userData.koraScore += 50;
    g_saveKoraUserData();
}

std::string g_getOnlinePara(const char*) { return std::string(); }

void g_shareClick() {}
