#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/native_calls.h"

namespace desktop {

class DesktopApp;

// The arguments of one call. One that is null, absent or of another type reads as empty or zero.
class Arguments {
public:
    explicit Arguments(std::span<const engine::NativeValue> values) : values_(values) {}

    std::string Text(std::size_t index) const { return Get<std::string>(index); }
    int Number(std::size_t index) const { return Get<int>(index); }

private:
    template <typename T>
    T Get(std::size_t index) const {
        const T* value = index < values_.size() ? std::get_if<T>(&values_[index]) : nullptr;
        return value ? *value : T{};
    }

    std::span<const engine::NativeValue> values_;
};

// The base of the five classes that take the place of a phone's: each binds the methods of one bridge class.
class StandIn : public engine::NativeHost {
public:
    explicit StandIn(DesktopApp& app) : app_(app) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    std::optional<engine::NativeValue> Call(const engine::NativeMethod& method,
                                            std::span<const engine::NativeValue> arguments) override;

protected:
    // The handler takes the Arguments, and answers the method's result if it has one.
    template <typename Handler>
    void Bind(const engine::NativeMethod& method, Handler handler) {
        handlers_[Key(method)] = [handler = std::move(handler)](Arguments arguments) -> engine::NativeValue {
            if constexpr (std::is_void_v<decltype(handler(arguments))>) {
                handler(arguments);
                return {};
            } else {
                return handler(arguments);
            }
        };
    }

    // For a method that has nothing to do on a desktop, or always gives the same answer.
    void BindConstant(const engine::NativeMethod& method, engine::NativeValue result = {});

    DesktopApp& app_;

private:
    static std::string Key(const engine::NativeMethod& method);

    std::map<std::string, std::function<engine::NativeValue(Arguments)>> handlers_;
};

}  // namespace desktop
