// Host calls over JNI: find the host class, look up its static method by name and
// signature and call it with one int. A class or method the host lacks is not an error
// for the game: the call is skipped and logged, and any Java exception the lookup raised
// is cleared so the VM stays usable.
#include "host/HostCall.h"

#include "base/Log.h"

#ifdef TAMU_HAVE_JNI
#include "host/JniHost.h"
#endif

namespace eng::host {
namespace {

std::string describe(const std::string& classPath, const std::string& method, int argument) {
    return "host call " + classPath + "." + method + "(" + std::to_string(argument) + ")";
}

}  // namespace

#ifdef TAMU_HAVE_JNI

namespace {
JavaVM* g_javaVM = nullptr;

// The calling thread's JNIEnv, attaching the thread to the VM when it is not yet.
JNIEnv* currentEnv() {
    JNIEnv* env = nullptr;
    jint status = g_javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (g_javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return env;
}

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

void attachJavaVM(JavaVM* vm) { g_javaVM = vm; }
JavaVM* attachedJavaVM() { return g_javaVM; }

bool callStaticVoidInt(const std::string& classPath, const std::string& method,
                       const std::string& signature, int argument) {
    const std::string what = describe(classPath, method, argument);
    if (!g_javaVM) {
        logInfo(what + " skipped: no Java VM");
        return false;
    }
    JNIEnv* env = currentEnv();
    if (!env) {
        logWarning(what + " skipped: this thread cannot reach the Java VM");
        return false;
    }
    jclass cls = env->FindClass(classPath.c_str());
    if (!cls || clearException(env)) {
        clearException(env);
        logWarning(what + " skipped: class not found");
        return false;
    }
    jmethodID mid = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!mid || clearException(env)) {
        clearException(env);
        env->DeleteLocalRef(cls);
        logWarning(what + " skipped: no static method " + method + signature);
        return false;
    }
    env->CallStaticVoidMethod(cls, mid, static_cast<jint>(argument));
    if (clearException(env)) logWarning(what + " raised a Java exception");
    env->DeleteLocalRef(cls);
    return true;
}

#else  // no jni.h at build time: every call takes the no-VM path

bool callStaticVoidInt(const std::string& classPath, const std::string& method,
                       const std::string& /*signature*/, int argument) {
    logInfo(describe(classPath, method, argument) + " skipped: no Java VM");
    return false;
}

#endif

}  // namespace eng::host

#if defined(TAMU_HAVE_JNI) && defined(__ANDROID__)
// The VM that loads the game's library hands itself over here.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    eng::host::attachJavaVM(vm);
    return JNI_VERSION_1_6;
}
#endif
