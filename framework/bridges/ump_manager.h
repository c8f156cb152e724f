#pragma once

// The answer to the terms-and-age dialog, as it is stored.
enum AgeAnswer { AGE_UNKNOWN = 0, AGE_16_OR_OLDER = 1, AGE_UNDER_16 = 2 };

// The player's age answer and consent to ads.
class UMPManager {
public:
    static void Init();
    static void Reset();

    static int Age();  // An AgeAnswer.
    static void ShowTOSAndAgeDialog(const char* title, const char* text, const char* checkBoxLabel,
                                    const char* termsUrl);

    static void RequestConsent(bool underAge);
    static bool ConsentRequestFinished();
    static bool MayRequestAds();

    static bool ShouldShowPrivacyButton();
    static void ShowPrivacyOptions();
};

// Starts everything that has to wait for consent, once a run.
void ActivateAdsAndAnalytics();
