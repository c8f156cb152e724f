#include "desktop/stand_ins/stand_ins.h"

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {
namespace {

StandIns* gRunning = nullptr;

}  // namespace

StandIns::StandIns(DesktopApp& app) : app_(app) {
    gRunning = this;
    engine::SetNativeHost(this);
}

StandIns::~StandIns() {
    engine::SetNativeHost(nullptr);
    gRunning = nullptr;
}

StandIns* StandIns::Running() { return gRunning; }

// Gives null also for a modal that is not a Dialog.
const Dialog* StandIns::ShownDialog() const { return dynamic_cast<const Dialog*>(app_.ShownModal()); }

std::optional<engine::NativeValue> StandIns::Call(const engine::NativeMethod& method,
                                                  std::span<const engine::NativeValue> arguments) {
    for (StandIn* standIn : std::initializer_list<StandIn*>{&store_, &ads_, &consent_, &device_, &gameServices_}) {
        if (auto result = standIn->Call(method, arguments)) return result;
    }
    return std::nullopt;
}

}  // namespace desktop
