// The native library's entry when a JVM loads it: the application object is made for the life
// of the process, and the Java bridge is pointed at that JVM, so PlatformHandler reaches the
// real Java class. Only built where the engine has its JNI side.
#include "engine/platform/JniTypes.h"

#if RAVELSTONE_HAVE_JNI

#include "engine/platform/JniCallTarget.h"
#include "game/app/GameApplication.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static GameApplication application;
    engine::JniCallTarget::install(vm);
    return JNI_VERSION_1_6;
}

#endif
