// The schedules of the two sales, the daily-reward cycle and the power-up reminder.

#include <algorithm>

#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "framework/util/time_units.h"
#include "game/profile/player_profile.h"
#include "game/profile/storage/save_file.h"

namespace {

constexpr const char* kSuperSaleFile = "ssd.bin";

constexpr LevelNumber kOpensSales{kMysticalJungle, 10};
// The longest wait, which is reached at the third showing and kept from then on.
constexpr int kMostHoursBetweenOffers = 3;

constexpr int kSuperSaleMaxCoins = 899;
constexpr int kSuperSalePlayDays = 3;
constexpr int kSuperSalePlayDaysUntilFirstBought = 2;
constexpr int kSuperSaleFails = 3;
// Applies after a coin purchase for as long as no sale pack was bought before it.
constexpr int kSuperSaleFailsAfterFullPrice = 5;
constexpr std::int64_t kSuperSaleOfferMs = 12 * kSecondsPerHour * kMsPerSecond;

constexpr int kReviveSaleMaxCoins = 1999;
constexpr int kReviveSalePlayDaysAfterPurchase = 5;
constexpr int kReviveSaleRevives = 5;
constexpr int kReviveSaleOffersPerDay = 3;

constexpr int kReminderMaxPowerups = 1;
constexpr int kReminderDaysWithoutPurchase = 2;

// Serves both loading and saving, so the order of the fields is the layout of the file. Reordering
// them would misread the schedules that players have already saved.
void TransferSchedule(SaveFile& file, SuperSaleSchedule& sale) {
    file.Fields(sale.playDaysLeft, sale.day, sale.showings, sale.scheduledTime, sale.levelFailsLeft, sale.offerEndMs);
}

}  // namespace

// An offer waits an hour of play, and an hour longer for each time that it has been shown.
int PlayerProfile::NextOfferTime(int showings) const {
    // 0 showings give 1 hour, 1 gives 2 and 2 gives 3. Larger counts stay at 3, and so does a
    // negative one.
    const int hours = showings >= 0 && showings < kMostHoursBetweenOffers ? showings + 1 : kMostHoursBetweenOffers;
    // The result is in seconds of play, not clock time, so an offer does not come closer while the
    // game is closed. The sum saturates instead of wrapping round.
    return SaturatingSum(SecondsPlayed(), hours * kSecondsPerHour);
}

void PlayerProfile::CountDown(ExtraSlot slot) { SetExtraData(slot, CountedDown(ExtraData(slot))); }

void PlayerProfile::SuperSaleLoadData() {
    // The defaults go in first and stay if the file can't be opened. Showings starts at 1 because
    // the first wait is already set with 0, so the next one will be 2 hours.
    superSale_ = {.showings = 1, .scheduledTime = NextOfferTime(/*showings=*/0), .levelFailsLeft = kSuperSaleFails};
    SuperSaleSetUniquePlayDaysLeft(kSuperSalePlayDays);
    if (auto file = SaveFile::Open(kSuperSaleFile)) TransferSchedule(*file, superSale_);
}

void PlayerProfile::SuperSaleSaveData() {
    if (auto file = SaveFile::Create(kSuperSaleFile)) {
        TransferSchedule(*file, superSale_);
        file->Commit();
    }
}

// Noting today keeps the current date out of the count. The first day is taken off on a later
// date.
void PlayerProfile::SuperSaleSetUniquePlayDaysLeft(int days) {
    superSale_.playDaysLeft = days;
    superSale_.day = Board::GetDate();
}

void PlayerProfile::SuperSaleUpdateUniquePlayDays(int today) {
    // The count stands still until the flag for a bought starter pack is 1, and it moves at most
    // once per date. Dates without a call don't count.
    if (ExtraData(ExtraSlot::StarterPackBought) != 1 || today == superSale_.day) return;
    superSale_.playDaysLeft = CountedDown(superSale_.playDaysLeft);
    superSale_.day = today;
    SuperSaleSaveData();
}

void PlayerProfile::SuperSaleIncLevelFails() { superSale_.levelFailsLeft = CountedDown(superSale_.levelFailsLeft); }

// Every condition has to hold at once: a starter pack bought, the opening level won, few coins, no
// play days or failed levels left to wait for, and the scheduled time passed.
bool PlayerProfile::SuperSaleTimeForDialog() const {
    return ExtraData(ExtraSlot::StarterPackBought) != 0 && HasStars(kOpensSales) && coins_ <= kSuperSaleMaxCoins &&
           superSale_.playDaysLeft == 0 && superSale_.levelFailsLeft == 0 && SecondsPlayed() > superSale_.scheduledTime;
}

int PlayerProfile::SuperSaleTimeLeftUntilDialog() const {
    // Subtracts in 64 bits so that the difference can't overflow, and gives 0 once the time has
    // passed. The dialog's other conditions play no part here.
    return std::max(Saturate(std::int64_t{superSale_.scheduledTime} - SecondsPlayed()), 0);
}

void PlayerProfile::SuperSaleWillShowDialog() {
    // Uses the number of showings before this one is added. From a fresh schedule the waits after
    // the dialog are 2 hours, then 3, and 3 from there on.
    superSale_.scheduledTime = NextOfferTime(superSale_.showings);
    Increase(superSale_.showings);
    superSale_.levelFailsLeft = kSuperSaleFails;
    SuperSaleSetUniquePlayDaysLeft(purchases.salePackBought ? kSuperSalePlayDays : kSuperSalePlayDaysUntilFirstBought);
    // The 12 hour limit applies to players who have bought a sale pack before. For others
    // SuperSaleOfferTimeLeft gives 0.
    if (purchases.salePackBought) superSale_.offerEndMs = Board::GetGlobalTimeMS() + kSuperSaleOfferMs;
    SuperSaleSaveData();
}

std::int64_t PlayerProfile::SuperSaleOfferTimeLeft() const {
    if (ExtraData(ExtraSlot::StarterPackBought) == 0 || !purchases.salePackBought) return 0;
    const std::int64_t now = Board::GetGlobalTimeMS();
    // Taking the later of the two times first gives 0 after the end instead of a negative rest.
    return std::max(superSale_.offerEndMs, now) - now;
}

void PlayerProfile::SuperSaleBoughtSomething(bool saleBought) {
    SuperSaleSetUniquePlayDaysLeft(kSuperSalePlayDays);
    superSale_.scheduledTime = NextOfferTime(/*showings=*/0);
    superSale_.showings = 1;
    // Reads the flag as it was before this purchase, since Deliver updates it afterwards. The
    // first sale pack thus asks for 5 failed levels and a second one for 3.
    superSale_.levelFailsLeft = purchases.salePackBought ? kSuperSaleFails : kSuperSaleFailsAfterFullPrice;
    if (purchases.salePackBought && saleBought) superSale_.offerEndMs = 0;
}

// Sets the first wait of an hour and counts it as showing 1, so that the offer after the next one
// waits 2 hours.
void PlayerProfile::RestartReviveSale(int playDays) {
    ReviveSuperSaleSetPlayDaysLeft(playDays);
    SetExtraData(ExtraSlot::ReviveSaleNextTime, NextOfferTime(/*showings=*/0));
    SetExtraData(ExtraSlot::ReviveSaleShowings, 1);
    ReviveSuperSaleSetRevivesLeft(kReviveSaleRevives);
}

void PlayerProfile::ReviveSuperSaleInit() {
    // A time other than 0 marks a schedule that already exists. NextOfferTime adds at least an
    // hour, so a restarted schedule isn't mistaken for a new one.
    if (ExtraData(ExtraSlot::ReviveSaleNextTime) != 0) return;
    RestartReviveSale(/*playDays=*/0);
    SetExtraData(ExtraSlot::ReviveSaleOffersToday, 0);
}

void PlayerProfile::ReviveSuperSaleBoughtSomething() { RestartReviveSale(kReviveSalePlayDaysAfterPurchase); }

void PlayerProfile::ReviveSuperSaleSetPlayDaysLeft(int days) {
    SetExtraData(ExtraSlot::ReviveSalePlayDaysLeft, days);
    SetExtraData(ExtraSlot::ReviveSaleDay, Board::GetDate());
}

// Runs once per date: the offers of the day start again from 0 and one play day is taken off.
// Unlike the other sale, this one does not wait for a starter pack.
void PlayerProfile::ReviveSuperSaleUpdatePlayDays(int today) {
    if (today == ExtraData(ExtraSlot::ReviveSaleDay)) return;
    SetExtraData(ExtraSlot::ReviveSaleDay, today);
    SetExtraData(ExtraSlot::ReviveSaleOffersToday, 0);
    CountDown(ExtraSlot::ReviveSalePlayDaysLeft);
}

void PlayerProfile::ReviveSuperSaleIncRevives() { CountDown(ExtraSlot::ReviveSaleRevivesLeft); }

bool PlayerProfile::ReviveSuperSaleTimeForOffer() const {
    return HasStars(kOpensSales) && coins_ <= kReviveSaleMaxCoins && ReviveSuperSalePlayDaysLeft() == 0 &&
           ReviveSuperSaleRevivesLeft() == 0 && SecondsPlayed() > ExtraData(ExtraSlot::ReviveSaleNextTime) &&
           ReviveSuperSaleOffersToday() < kReviveSaleOffersPerDay;
}

void PlayerProfile::ReviveSuperSaleDidShowOffer() {
    // The showings must be read before the next line raises them, or the wait would be an hour too
    // long.
    SetExtraData(ExtraSlot::ReviveSaleNextTime, NextOfferTime(ExtraData(ExtraSlot::ReviveSaleShowings)));
    IncExtraData(ExtraSlot::ReviveSaleShowings);
    ReviveSuperSaleSetRevivesLeft(kReviveSaleRevives);
    ReviveSuperSaleIncOffersToday();
}

void PlayerProfile::ReviveSuperSaleDecTimeLeft(int minutes) {
    // Moves the next offer closer in play time: 10 minutes take 600 seconds off.
    IncExtraData(ExtraSlot::ReviveSaleNextTime, -60 * minutes);
}

bool PlayerProfile::IncRewardDay() {
    // The days run from 0 to kRewardCycleDays - 1 and then start again at 0.
    SetExtraData(ExtraSlot::RewardDay, (GetRewardDay() + 1) % kRewardCycleDays);
    return false;
}

void PlayerProfile::ResetRewardDay() {
    using enum ExtraSlot;
    for (const ExtraSlot slot : {RewardDay, RewardPickDay3, RewardPickDay4, RewardPickDay5}) SetExtraData(slot, 0);
}

void PlayerProfile::UpdateDaysWithoutPowerupPurchase() {
    const int today = Board::GetDate();
    // Counts a date once, and not before the profile has loaded and the store is open, so earlier
    // days don't bring the reminder closer.
    if (!hasLoaded_ || !PowerupStoreIsOpen() || today == ExtraData(ExtraSlot::PowerupPurchaseCountDay)) return;
    SetExtraData(ExtraSlot::PowerupPurchaseCountDay, today);
    IncExtraData(ExtraSlot::DaysWithoutPowerupPurchase);
}

void PlayerProfile::ResetDaysWithoutPowerupPurchase() {
    SetExtraData(ExtraSlot::DaysWithoutPowerupPurchase, 0);
    // Marks today as counted, so the first day without a purchase is a later date.
    SetExtraData(ExtraSlot::PowerupPurchaseCountDay, Board::GetDate());
}

bool PlayerProfile::ShouldShowLevelFailedPowerupReminder() const {
    // Added in 64 bits, so large stocks can't overflow the sum. The limit of 1 is for the three
    // kinds together, not for each.
    const std::int64_t owned = std::int64_t{powerups.bumpers} + powerups.steelBalls + powerups.grenades;
    // The size is tested first, so a log with fewer than two entries is never read past its end.
    const bool lostTwice = log_.entries.size() >= 2 && log_.entries[0].IsGameOver() && log_.entries[1].IsGameOver();
    return PowerupStoreIsOpen() && owned <= kReminderMaxPowerups && lostTwice &&
           ExtraData(ExtraSlot::DaysWithoutPowerupPurchase) >= kReminderDaysWithoutPurchase;
}
