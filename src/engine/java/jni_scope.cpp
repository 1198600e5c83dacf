/*
 * Carries values between native code and Java within a frame of local references. A JniScope
 * attaches the thread if needed and opens the frame, and its destructor frees it. toJava picks a
 * conversion by the variant's case, while fromJava tries texts, boxed values and arrays in turn
 * and falls back to a global reference. Results of JNI calls go through checked, so a pending Java
 * exception surfaces as a JavaError before the result is used.
 */
#include "engine/java/jni_scope.h"

#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

/// Enough for any one step here; an array's elements are each converted in a scope of their own.
constexpr jint localReferences = 32;

constexpr const char* stringClass = "java/lang/String";

/// Attaches a thread that the VM does not know, and detaches it when it ends.
JNIEnv* environmentOf(JavaVM& machine) {
    struct Attachment {
        JavaVM* machine = nullptr;

        ~Attachment() {
            if (machine) {
                machine->DetachCurrentThread();
            }
        }
    };
    void* environment = nullptr;
    // A thread that already has an environment is left as it is, and only one attached here gets
    // an Attachment to detach it. Attached as a daemon, the thread does not hold up the end of the
    // VM.
    if (machine.GetEnv(&environment, jniVersion) == JNI_EDETACHED &&
        machine.AttachCurrentThreadAsDaemon(&environment, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.machine = &machine;
    }
    return static_cast<JNIEnv*>(environment);
}

// Owns one global reference. toJava casts each JavaReference to this type without a check, so no
// other kind of JavaObject may reach it.
class GlobalReference final : public JavaObject {
public:
    GlobalReference(JavaVM& machine, jobject global) : machine_(machine), global_(global) {}
    GlobalReference(const GlobalReference&) = delete;

    ~GlobalReference() override {
        // The last owner may let go on any thread, so the environment is looked up for the current
        // one. Without one the deletion is skipped, as a destructor must not throw.
        if (JNIEnv* environment = environmentOf(machine_)) {
            environment->DeleteGlobalRef(global_);
        }
    }

    jobject get() const { return global_; }

private:
    JavaVM& machine_;
    jobject global_;
};

// Gathers the lambdas' call operators in one overload set, from which std::visit picks by the type
// of the value.
template <class... Cases>
struct Visitor : Cases... {
    using Cases::operator()...;
};

}  // namespace

JniScope::JniScope(JavaVM& machine) : machine_(machine), env_(required(environmentOf(machine), "the Java thread")) {
    // If the frame cannot be made, this throws and the destructor does not run, so no frame is
    // popped that was not pushed.
    checked(env_.PushLocalFrame(localReferences));
}

JniScope::~JniScope() {
    // The null means that no local reference is carried to the outer frame. An object made in this
    // scope must therefore be converted, stored or made global before it ends.
    env_.PopLocalFrame(nullptr);
}

void JniScope::throwPendingException() const {
    if (!env_.ExceptionCheck()) {
        return;
    }
    const jthrowable thrown = env_.ExceptionOccurred();
    // Cleared before toString is looked up, since Java cannot be called with an exception pending.
    // toString may throw as well, hence the second clearing further down.
    env_.ExceptionClear();
    const jmethodID toString = env_.GetMethodID(env_.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? env_.CallObjectMethod(thrown, toString) : nullptr;
    env_.ExceptionClear();
    throw JavaError(text ? textOf(text) : "a Java exception that cannot be described");
}

jclass JniScope::findClass(const char* name) const {
    return checked(env_.FindClass(name));
}

bool JniScope::isA(jobject object, const char* className) const {
    // JNI counts null as an instance of every class, so callers have to sort out null first.
    return env_.IsInstanceOf(object, findClass(className));
}

jobject JniScope::box(const char* className, char typeCode, jvalue value) const {
    const jclass type = findClass(className);
    // For 'I' and java/lang/Integer this gives "(I)Ljava/lang/Integer;", the signature of
    // Integer.valueOf(int).
    const std::string signature = concat("(", typeCode, ")L", className, ";");
    const jmethodID valueOf = checked(env_.GetStaticMethodID(type, "valueOf", signature.c_str()));
    return checked(env_.CallStaticObjectMethodA(type, valueOf, &value));
}

jobject JniScope::toJava(const JavaValue& value) const {
    // std::visit needs the same result type from every case. Those that would return a jstring or
    // an array type therefore name jobject.
    const Visitor convert{
        [](std::monostate) -> jobject { return nullptr; },
        [&](bool truth) { return box("java/lang/Boolean", 'Z', {.z = truth}); },
        [&](int number) { return box("java/lang/Integer", 'I', {.i = number}); },
        [&](std::int64_t number) { return box("java/lang/Long", 'J', {.j = number}); },
        [&](float number) { return box("java/lang/Float", 'F', {.f = number}); },
        [&](double number) { return box("java/lang/Double", 'D', {.d = number}); },
        [&](const std::string& text) -> jobject {
            const std::u16string units = toUtf16(text);
            // The length is passed along, so a zero character inside the text does not cut it
            // short.
            return checked(env_.NewString(reinterpret_cast<const jchar*>(units.data()), units.size()));
        },
        [&](const std::vector<std::string>& texts) -> jobject {
            return newArray(stringClass, JavaArguments(texts.begin(), texts.end()));
        },
        [&](const std::vector<int>& numbers) -> jobject {
            const jintArray array = checked(env_.NewIntArray(numbers.size()));
            env_.SetIntArrayRegion(array, 0, numbers.size(), numbers.data());
            return checked(array);
        },
        [](const JavaReference& object) { return object ? static_cast<GlobalReference&>(*object).get() : nullptr; },
    };
    return std::visit(convert, value);
}

jobjectArray JniScope::toJavaArray(const JavaArguments& values) const {
    return newArray("java/lang/Object", values);
}

jobjectArray JniScope::newArray(const char* elementClass, const JavaArguments& values) const {
    const jobjectArray array = checked(env_.NewObjectArray(values.size(), findClass(elementClass), nullptr));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each element's local references are freed before the next one is made, so the length of
        // the array does not matter to the frame's size. The element lives on because the array
        // holds it.
        const JniScope element(machine_);
        env_.SetObjectArrayElement(array, i, toJava(values[i]));
        // Storing returns nothing that checked could wrap, yet it can throw, for instance on an
        // element of the wrong class.
        throwPendingException();
    }
    return array;
}

std::string JniScope::textOf(jobject text) const {
    std::u16string units(env_.GetStringLength(static_cast<jstring>(text)), u'\0');
    env_.GetStringRegion(static_cast<jstring>(text), 0, units.size(), reinterpret_cast<jchar*>(units.data()));
    return checked(fromUtf16(units));
}

jmethodID JniScope::getterOf(jobject object, const char* name, const char* signature) const {
    return checked(env_.GetMethodID(env_.GetObjectClass(object), name, signature));
}

JavaValue JniScope::fromJava(jobject object) const {
    if (!object) {
        return {};
    }
    if (isA(object, stringClass)) {
        return textOf(object);
    }
    for (const auto read : {&JniScope::unboxed, &JniScope::sequenceOf}) {
        // Null was dealt with above, so an empty value from a reader can only mean that the object
        // is not of its kind.
        if (JavaValue value = (this->*read)(object); !std::holds_alternative<std::monostate>(value)) {
            return value;
        }
    }
    // The local reference dies with the scope, but the value may be kept for long and on other
    // threads.
    return std::make_shared<GlobalReference>(machine_, checked(env_.NewGlobalRef(object)));
}

JavaValue JniScope::unboxed(jobject object) const {
    if (isA(object, "java/lang/Boolean")) {
        return checked(env_.CallBooleanMethod(object, getterOf(object, "booleanValue", "()Z"))) != JNI_FALSE;
    }
    if (isA(object, "java/lang/Integer")) {
        return checked(env_.CallIntMethod(object, getterOf(object, "intValue", "()I")));
    }
    if (isA(object, "java/lang/Long")) {
        // The type is spelled out because jlong need not be the same type as std::int64_t, and the
        // variant chooses its case by type.
        return std::int64_t{checked(env_.CallLongMethod(object, getterOf(object, "longValue", "()J")))};
    }
    if (isA(object, "java/lang/Float")) {
        return checked(env_.CallFloatMethod(object, getterOf(object, "floatValue", "()F")));
    }
    if (isA(object, "java/lang/Double")) {
        return checked(env_.CallDoubleMethod(object, getterOf(object, "doubleValue", "()D")));
    }
    return {};
}

JavaValue JniScope::sequenceOf(jobject object) const {
    // An Object[] matches neither test here, even if it holds only texts, and so stays a
    // reference. The bridge's takeQueued relies on that to unpack its entries.
    if (isA(object, "[Ljava/lang/String;")) {
        std::vector<std::string> texts;
        for (const JavaValue& element : fromJavaArray(object)) {
            const auto* text = std::get_if<std::string>(&element);
            // A null element becomes an empty text, as the vector has no way to hold a null.
            texts.push_back(text ? *text : "");
        }
        return texts;
    }
    if (isA(object, "[I")) {
        const auto array = static_cast<jintArray>(object);
        std::vector<int> numbers(env_.GetArrayLength(array));
        env_.GetIntArrayRegion(array, 0, numbers.size(), numbers.data());
        return checked(std::move(numbers));
    }
    return {};
}

JavaArguments JniScope::fromJavaArray(jobject array) const {
    const auto elements = static_cast<jobjectArray>(array);
    JavaArguments values;
    // A null array counts as an empty one.
    for (jsize i = 0, count = elements ? env_.GetArrayLength(elements) : 0; i < count; ++i) {
        const JniScope element(machine_);
        // The value can outlive the element's scope, since fromJava returns native data or a
        // global reference.
        values.push_back(fromJava(checked(env_.GetObjectArrayElement(elements, i))));
    }
    return values;
}

}  // namespace hollin
