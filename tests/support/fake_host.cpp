#include "tests/support/fake_host.h"

#include "engine/application.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"

namespace {

FakeHost::Handler Posting(std::function<void()> callback) {
    return [callback = std::move(callback)](const FakeHost::Arguments&) {
        engine::Post(callback);
        return engine::NativeValue{};
    };
}

}  // namespace

FakeHost::FakeHost() {
    Answer(NVKSink::kHasConnection, true);
    Answer(NVKSink::kGetUniqueID, kUniqueId);
    Answer(NVKSink::kGetCountryCode, "se");
    Answer(NVKSink::kGetLanguageCode, "en");
    On(NVUMP::kShowTOSAndAgeDialog, Posting([] { NVUMP::nvumpShowTOSAndAgeDismissed(true); }));
    On(NVUMP::kPossiblyRequestConsent, Posting(NVUMP::nvumpConsentResult));
    engine::SetNativeHost(this);
}

FakeHost::~FakeHost() { engine::SetNativeHost(nullptr); }

void FakeHost::Answer(const engine::NativeMethod& method, engine::NativeValue result) {
    On(method, [result = std::move(result)](const Arguments&) { return result; });
}

void FakeHost::On(const engine::NativeMethod& method, Handler handler) { Find(method).handler = std::move(handler); }

void FakeHost::Remove(const engine::NativeMethod& method) { Find(method).exists = false; }

const std::vector<FakeHost::Arguments>& FakeHost::Calls(const engine::NativeMethod& method) {
    return Find(method).calls;
}

std::optional<engine::NativeValue> FakeHost::Call(const engine::NativeMethod& method,
                                                  std::span<const engine::NativeValue> arguments) {
    Method& found = Find(method);
    if (!found.exists) return std::nullopt;
    const Arguments given(arguments.begin(), arguments.end());
    found.calls.push_back(given);
    return found.handler ? found.handler(given) : engine::NativeValue{};
}

FakeHost::Method& FakeHost::Find(const engine::NativeMethod& method) {
    return methods_[std::string(method.classPath) + '.' + method.name];
}
