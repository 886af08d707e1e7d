// The host-call facility: look up a static method of a host class by class path, name and
// signature, and call it with one int. On Android and on a desktop with a Java VM attached
// this is JNI; without a VM the call is logged and nothing is sent. The web backend
// supplies its own implementation.
#pragma once
#include <string>

namespace eng::host {

// Returns true when the method was found and called.
bool callStaticVoidInt(const std::string& classPath, const std::string& method,
                       const std::string& signature, int argument);

}  // namespace eng::host
