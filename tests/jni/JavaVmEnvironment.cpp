#include "JavaVmEnvironment.h"

#include <string>

#include <gtest/gtest.h>

namespace test {
namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TAMU_TEST_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the test's signals alone
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args), JNI_OK);
    }
    void TearDown() override {
        eng::host::attachJavaVM(nullptr);
        if (g_vm) g_vm->DestroyJavaVM();
        g_vm = nullptr;
    }
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

jclass hostClass() {
    jclass cls = g_env->FindClass("com/brisko/tamu/tamu");
    EXPECT_NE(cls, nullptr) << "the recording host class is not on the class path";
    return cls;
}

}  // namespace

JavaVM* javaVM() { return g_vm; }
JNIEnv* javaEnv() { return g_env; }

std::vector<int> hostCodesReceived() {
    std::vector<int> codes;
    jclass cls = hostClass();
    if (!cls) return codes;
    jmethodID get = g_env->GetStaticMethodID(cls, "receivedCodes", "()[I");
    auto array = static_cast<jintArray>(g_env->CallStaticObjectMethod(cls, get));
    jsize n = g_env->GetArrayLength(array);
    codes.resize(n);
    g_env->GetIntArrayRegion(array, 0, n, codes.data());
    g_env->DeleteLocalRef(array);
    g_env->DeleteLocalRef(cls);
    return codes;
}

void clearHostCodes() {
    jclass cls = hostClass();
    if (!cls) return;
    g_env->CallStaticVoidMethod(cls, g_env->GetStaticMethodID(cls, "clearReceived", "()V"));
    g_env->DeleteLocalRef(cls);
}

}  // namespace test
