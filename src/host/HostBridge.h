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

// The rating buttons: the market page lies outside the game, so a grown-up passes the
// parental gate first; then g_rateApp() runs, and `afterRating` after it (the screen
// shows the points). Nothing is sent when the gate is closed.
constexpr int kRatingPoints = 50;
void g_openRatingPage(std::function<void()> afterRating = {});
// Asks the host to open the market page. Only when the host took the message does it earn
// kRatingPoints crossword points (the total stops at the largest the store keeps), saved at
// once: without a host (the desktop, a browser) nothing opened, so nothing is earned.
bool g_rateApp();

// A remotely configured parameter; there is no remote configuration, so always "".
std::string g_onlineParameter(const char* name);

// The share buttons: sharing is not offered, so this does nothing.
void g_shareApp();
