// What the game asks of the host application: advertisements, the market page and an
// online parameter. Every request is one message code sent to the host class's static
// SendMsg(int); the game relies on no answer, and a host without the class receives nothing.
#pragma once
#include <functional>
#include <string>

constexpr const char* kHostClassPath = "com/brisko/tamu/tamu";
constexpr const char* kHostSendMethod = "SendMsg";
constexpr const char* kHostSendSignature = "(I)V";

constexpr int kHostMessageShowAd = 0;
constexpr int kHostMessageRateApp = 2;

// Sends one message code to the host; true when the host received it.
bool g_sendHostMessage(int code);

// Hears every message code the game sends, before it goes to the host (tests count the
// requests without a Java VM). Returns the observer it replaces; nullptr removes it.
using HostMessageObserver = std::function<void(int code)>;
HostMessageObserver g_setHostMessageObserver(HostMessageObserver observer);

// The rating buttons: opens the market page and earns kRatingPoints crossword points
// (the total stops at the largest the store keeps), saved at once.
constexpr int kRatingPoints = 50;
void g_marketClick();

// A remotely configured parameter; there is no remote configuration, so always "".
std::string g_getOnlinePara(const char* name);

// The share buttons: sharing is not offered, so this does nothing.
void g_shareClick();
