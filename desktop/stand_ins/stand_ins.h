#pragma once

#include "desktop/stand_ins/ads.h"
#include "desktop/stand_ins/consent.h"
#include "desktop/stand_ins/device.h"
#include "desktop/stand_ins/game_services.h"
#include "desktop/stand_ins/store.h"

namespace desktop {

class Dialog;

// The desktop's platform layer. It is the host of the game's native calls for as long as it lives.
class StandIns : public engine::NativeHost {
public:
    explicit StandIns(DesktopApp& app);
    ~StandIns() override;

    // Those of the running game, or null.
    static StandIns* Running();

    Store& GetStore() { return store_; }
    // The dialog that has the input, or null.
    const Dialog* ShownDialog() const;

    std::optional<engine::NativeValue> Call(const engine::NativeMethod& method,
                                            std::span<const engine::NativeValue> arguments) override;

private:
    DesktopApp& app_;
    Ads ads_{app_};
    Consent consent_{app_};
    Device device_{app_};
    GameServices gameServices_{app_};
    Store store_{app_};
};

}  // namespace desktop
