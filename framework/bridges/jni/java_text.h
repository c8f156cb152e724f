#pragma once

// Texts between Java and UTF-8. JNI's own "UTF" functions speak a dialect that garbles emoji and rejects broken
// sequences, so these go through Java's converter. When memory runs out they give null, with an exception pending.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A new local reference.
jstring ToJavaString(JNIEnv* env, std::string_view utf8);

// A Java string as UTF-8, for as long as this object lives.
class JavaText {
public:
    JavaText(JNIEnv* env, jstring text);

    // Null for a null string.
    const char* Get() const { return utf8_ ? utf8_->c_str() : nullptr; }

private:
    std::optional<std::string> utf8_;
};

// Releases the local references made during its life: a frame of the game makes many calls before it returns to Java.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env)
        : env_(env), open_(!env->ExceptionCheck() && env->PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() { Close(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    bool IsOpen() const { return open_; }
    // Ends the frame early, and carries one reference out of it.
    jobject Close(jobject kept) { return std::exchange(open_, false) ? env_->PopLocalFrame(kept) : nullptr; }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
    bool open_;
};
