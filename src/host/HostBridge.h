// What the game asks of the host application: advertisements, the market page and an
// online parameter. Every request is one message code sent to the host class's static
// SendMsg(int); the game relies on no answer, and a host without the class receives nothing.
#pragma once
#include <string>

constexpr const char* kHostClassPath = "com/brisko/tamu/tamu";
constexpr const char* kHostSendMethod = "SendMsg";
constexpr const char* kHostSendSignature = "(I)V";

constexpr int kHostMessageShowAd = 0;
constexpr int kHostMessageRateApp = 2;

// Sends one message code to the host; true when the host received it.
bool g_sendHostMessage(int code);

// The rating buttons: opens the market page and earns 50 crossword points, saved at once.
void g_marketClick();

// A remotely configured parameter; there is no remote configuration, so always "".
std::string g_getOnlinePara(const char* name);

// The share buttons: sharing is not offered, so this does nothing.
void g_shareClick();
