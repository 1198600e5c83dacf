#pragma once

#include <jni.h>

#include <string>

#include "engine/host/java_bridge.h"

namespace hollin {

inline constexpr jint jniVersion = JNI_VERSION_1_6;

/// One visit to Java, from any thread. It frees the local references that were made while it lived, converts values
/// both ways, and turns Java's exceptions into JavaErrors.
class JniScope {
public:
    explicit JniScope(JavaVM& machine);
    JniScope(const JniScope&) = delete;
    ~JniScope();

    JNIEnv* operator->() const { return &env_; }

    /// Gives the result of a JNI function, unless that has left an exception.
    template <class Result>
    Result checked(Result result) const {
        throwPendingException();
        return result;
    }

    /// Numbers and truth values are boxed. Texts cross as UTF-16, since JNI's own UTF-8 is not the standard one.
    jobject toJava(const JavaValue& value) const;
    jobjectArray toJavaArray(const JavaArguments& values) const;

    /// What has no native equivalent becomes a reference.
    JavaValue fromJava(jobject object) const;
    JavaArguments fromJavaArray(jobject array) const;

private:
    void throwPendingException() const;
    jclass findClass(const char* name) const;
    bool isA(jobject object, const char* className) const;
    jobject box(const char* className, char typeCode, jvalue value) const;
    jmethodID getterOf(jobject object, const char* name, const char* signature) const;
    jobjectArray newArray(const char* elementClass, const JavaArguments& values) const;
    std::string textOf(jobject text) const;
    JavaValue unboxed(jobject object) const;
    JavaValue sequenceOf(jobject object) const;

    JavaVM& machine_;
    JNIEnv& env_;
};

}  // namespace hollin
