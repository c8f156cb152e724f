#pragma once

#include "desktop/stand_ins/stand_in.h"

namespace desktop {

// Stands in for the phone itself: its id and locale, its text prompt, its share sheet and its mail composer.
class Device : public StandIn {
public:
    explicit Device(DesktopApp& app);

private:
    void AskForText(const std::string& title, const std::string& text);
    void Share(const std::string& text);

    bool asking_ = false;
};

}  // namespace desktop
