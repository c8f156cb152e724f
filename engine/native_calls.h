#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

// Names a static method of the platform layer the way Java does.
struct NativeMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

// An argument or a result. Texts are UTF-8; monostate is a null text, or the result of a void method.
using NativeValue = std::variant<std::monostate, bool, int, std::string>;

// The platform layer: the Java part of an app, or the desktop's stand-ins for it.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    // Gives nothing when the host has no such method.
    virtual std::optional<NativeValue> Call(const NativeMethod& method, std::span<const NativeValue> arguments) = 0;
};

// The host is not owned. With none, no method can be reached.
void SetNativeHost(NativeHost* host);
bool HasNativeHost();

// A text argument that may be null.
NativeValue NativeText(const char* text);

// True when the method was reached.
bool CallNative(const NativeMethod& method, std::initializer_list<NativeValue> arguments = {});

// False when the method can't be reached.
bool CallNativeBool(const NativeMethod& method, std::initializer_list<NativeValue> arguments = {});

// Nothing when the method can't be reached or answers null.
std::optional<std::string> CallNativeText(const NativeMethod& method,
                                          std::initializer_list<NativeValue> arguments = {});

}  // namespace engine
