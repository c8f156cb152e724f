/*
 * Forwards calls to the host that is set and narrows its answers to the type the caller wants. An
 * empty optional means that the method was not reached.
 */
#include "engine/native_calls.h"

namespace engine {
namespace {

NativeHost* sHost = nullptr;

std::optional<NativeValue> Call(const NativeMethod& method, std::initializer_list<NativeValue> arguments) {
    if (!sHost) return std::nullopt;
    // The host sees the arguments through a span over the caller's temporary list, so it must copy
    // what it keeps.
    return sHost->Call(method, arguments);
}

template <typename T>
std::optional<T> CallFor(const NativeMethod& method, std::initializer_list<NativeValue> arguments) {
    const std::optional<NativeValue> result = Call(method, arguments);
    // An answer of another type counts as none: an int 1 makes CallNativeBool return false.
    if (!result || !std::holds_alternative<T>(*result)) return std::nullopt;
    return std::get<T>(*result);
}

}  // namespace

void SetNativeHost(NativeHost* host) { sHost = host; }

bool HasNativeHost() { return sHost != nullptr; }

NativeValue NativeText(const char* text) {
    if (!text) return std::monostate{};
    return std::string(text);
}

bool CallNative(const NativeMethod& method, std::initializer_list<NativeValue> arguments) {
    // A void method's monostate still fills the optional, so it counts as reached.
    return Call(method, arguments).has_value();
}

bool CallNativeBool(const NativeMethod& method, std::initializer_list<NativeValue> arguments) {
    return CallFor<bool>(method, arguments).value_or(false);
}

std::optional<std::string> CallNativeText(const NativeMethod& method, std::initializer_list<NativeValue> arguments) {
    return CallFor<std::string>(method, arguments);
}

}  // namespace engine
