// One Java VM for the whole test binary (a process can create only one), with the
// recording host class on its class path, plus helpers that read what the class received.
#pragma once
#include <vector>

#include "host/JniHost.h"

namespace test {

JavaVM* javaVM();
JNIEnv* javaEnv();

// The codes com.brisko.tamu.tamu.SendMsg received since the last clear.
std::vector<int> hostCodesReceived();
void clearHostCodes();

}  // namespace test
