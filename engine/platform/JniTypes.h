// JniTypes gives the JNI types that native callbacks are declared with (JNIEnv, jclass,
// jboolean, JNIEXPORT, JNICALL). With a JDK at build time they are the real ones from <jni.h>;
// without one, stand-ins of the same shape let the exported callbacks be built and called
// directly (the desktop companion does, through the main-thread queue).
#pragma once

#if RAVELSTONE_HAVE_JNI
#include <jni.h>
#else
#include <cstdint>

struct JNIEnv_;
using JNIEnv = JNIEnv_;
class _jobject {};
class _jclass : public _jobject {};
using jobject = _jobject*;
using jclass = _jclass*;
using jboolean = std::uint8_t;
using jint = std::int32_t;
const jboolean JNI_FALSE = 0;
const jboolean JNI_TRUE = 1;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif
