/*
 * Finds the handler for a native call in a map filled by Bind.
 */
#include "desktop/stand_ins/stand_in.h"

namespace desktop {

std::optional<engine::NativeValue> StandIn::Call(const engine::NativeMethod& method,
                                                 std::span<const engine::NativeValue> arguments) {
    const auto handler = handlers_.find(Key(method));
    // Nothing here means that the method is not bound, unlike the empty value that a bound method
    // without a result returns.
    if (handler == handlers_.end()) return std::nullopt;
    return handler->second(Arguments(arguments));
}

void StandIn::BindConstant(const engine::NativeMethod& method, engine::NativeValue result) {
    Bind(method, [result = std::move(result)](Arguments) { return result; });
}

std::string StandIn::Key(const engine::NativeMethod& method) {
    // The signature keeps overloads of one name apart.
    return std::string(method.classPath) + '.' + method.name + method.signature;
}

}  // namespace desktop
