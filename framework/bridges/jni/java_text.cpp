/*
 * Converts text by calling java.lang.String itself, its constructor one way and getBytes the
 * other, naming UTF-8 as the encoding both times. Each conversion opens a LocalFrame, so its
 * helper references go when it ends.
 */
#include "framework/bridges/jni/java_text.h"

namespace {

constexpr char kStringClass[] = "java/lang/String";
constexpr char kEncoding[] = "UTF-8";

}  // namespace

jstring ToJavaString(JNIEnv* env, std::string_view utf8) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(utf8.size());
    const jstring encoding = frame.IsOpen() ? env->NewStringUTF(kEncoding) : nullptr;
    const jbyteArray bytes = encoding ? env->NewByteArray(size) : nullptr;
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(utf8.data()));

    const jclass type = env->FindClass(kStringClass);
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // Closing the frame here keeps the new string and frees the class, bytes and encoding; the
    // destructor then finds nothing left to close.
    return static_cast<jstring>(frame.Close(env->NewObject(type, constructor, bytes, encoding)));
}

JavaText::JavaText(JNIEnv* env, jstring text) {
    const LocalFrame frame(env);
    const jstring encoding = text && frame.IsOpen() ? env->NewStringUTF(kEncoding) : nullptr;
    if (!encoding) return;
    const jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, encoding));
    if (env->ExceptionCheck()) return;

    const jsize size = env->GetArrayLength(bytes);
    // The size counts bytes, not characters: "é" needs 2.
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(utf8_.emplace(size, '\0').data()));
}
