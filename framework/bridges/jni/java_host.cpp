// The way from the game into Java. Loading the library makes the JVM the host of the native calls.

#include <vector>

#include "engine/log.h"
#include "engine/native_calls.h"
#include "framework/bridges/jni/java_text.h"

namespace {

using engine::NativeMethod;
using engine::NativeValue;

constexpr jint kJniVersion = JNI_VERSION_1_6;

jvalue ToJava(JNIEnv* env, const NativeValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const int* number = std::get_if<int>(&value)) return {.i = *number};
    const std::string* text = std::get_if<std::string>(&value);
    return {.l = text ? ToJavaString(env, *text) : nullptr};
}

// The last letter of the signature tells the type of the result.
NativeValue Invoke(JNIEnv* env, jclass type, jmethodID id, std::string_view signature, const jvalue* arguments) {
    switch (signature.back()) {
        case 'V': env->CallStaticVoidMethodA(type, id, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(type, id, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, id, arguments);
        default: {
            const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, id, arguments));
            return engine::NativeText(JavaText(env, text).Get());
        }
    }
}

// May leave an exception pending.
std::optional<NativeValue> FindAndInvoke(JNIEnv* env, const NativeMethod& method,
                                         std::span<const NativeValue> arguments) {
    const LocalFrame frame(env);
    const jclass type = frame.IsOpen() ? env->FindClass(method.classPath) : nullptr;
    const jmethodID id = type ? env->GetStaticMethodID(type, method.name, method.signature) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const NativeValue& argument : arguments) values.push_back(ToJava(env, argument));
    if (env->ExceptionCheck()) return std::nullopt;
    return Invoke(env, type, id, method.signature, values.data());
}

// Calls the static methods of the Java classes. One that is missing or throws counts as not reached, and so does
// every one when the game's thread is not a Java thread.
class JavaHost : public engine::NativeHost {
public:
    explicit JavaHost(JavaVM* machine) : machine_(machine) {}

    std::optional<NativeValue> Call(const NativeMethod& method, std::span<const NativeValue> arguments) override {
        void* found = nullptr;
        if (machine_->GetEnv(&found, kJniVersion) != JNI_OK) return std::nullopt;
        auto* env = static_cast<JNIEnv*>(found);

        std::optional<NativeValue> result = FindAndInvoke(env, method, arguments);
        if (!env->ExceptionCheck()) return result;
        env->ExceptionClear();
        engine::Log("The call of {}.{} failed", method.classPath, method.name);
        return std::nullopt;
    }

private:
    JavaVM* machine_;
};

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    static JavaHost host(machine);
    engine::SetNativeHost(&host);
    return kJniVersion;
}
