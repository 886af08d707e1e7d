// The Java side of the host-call facility. Only code that can see jni.h includes this:
// the Android glue, which attaches the VM that loaded the game, and the tests that start
// a VM of their own. HostCall.h stays free of jni.h for everybody else.
#pragma once
#include <jni.h>

namespace eng::host {

// Host calls go to this VM from now on; nullptr detaches it (calls are then logged and
// skipped). The VM stays owned by whoever created it.
void attachJavaVM(JavaVM* vm);
JavaVM* attachedJavaVM();

}  // namespace eng::host
