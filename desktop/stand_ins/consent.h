#pragma once

#include "desktop/stand_ins/stand_in.h"

namespace desktop {

// Stands in for the consent platform. No real ad is ever fetched, so the terms and the age are all there is to ask.
class Consent : public StandIn {
public:
    explicit Consent(DesktopApp& app);

private:
    void ShowTerms(Arguments arguments);
    void ShowPrivacyNotice();
};

}  // namespace desktop
