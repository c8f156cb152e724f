#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/native_calls.h"

// The native host for as long as it lives. It has every method, notes each call, and answers as it is told to.
// To begin with the device is online and consent is given at once; anything else answers false or null.
class FakeHost : public engine::NativeHost {
public:
    using Arguments = std::vector<engine::NativeValue>;
    using Handler = std::function<engine::NativeValue(const Arguments&)>;

    static constexpr char kUniqueId[] = "0123456789abcdef";

    FakeHost();
    ~FakeHost() override;

    void Answer(const engine::NativeMethod& method, engine::NativeValue result);
    void On(const engine::NativeMethod& method, Handler handler);
    // The method can no longer be reached.
    void Remove(const engine::NativeMethod& method);

    // The arguments of each call so far.
    const std::vector<Arguments>& Calls(const engine::NativeMethod& method);
    int Count(const engine::NativeMethod& method) { return static_cast<int>(Calls(method).size()); }

    std::optional<engine::NativeValue> Call(const engine::NativeMethod& method,
                                            std::span<const engine::NativeValue> arguments) override;

private:
    struct Method {
        bool exists = true;
        Handler handler;
        std::vector<Arguments> calls;
    };

    Method& Find(const engine::NativeMethod& method);

    std::map<std::string, Method> methods_;
};
