/*
 * Keeps the score server's last date and time in two numbers and steps packed dates by one day. A
 * fetch queues a download and raises a flag that blocks a second one. The callback lowers the flag
 * before it checks the answer, so a failure also allows another try.
 */
#include "framework/bridges/net/server_time.h"

#include "framework/bridges/net/addresses.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/tokenizer.h"

namespace {

constexpr int kEarliestDate = 2018'00'00;
constexpr int kLatestDate = 2049'99'99;
constexpr int kLatestTime = 23'99'99;
constexpr int kJanuary = 1;
constexpr int kFebruary = 2;
constexpr int kDecember = 12;

int sServerDate = 0;
int sServerTime = 0;
bool sRequestInFlight = false;

struct Date {
    int year;
    int month;
    int day;

    static Date Unpack(int date) { return {date / 10000, date / 100 % 100, date % 100}; }
    int Pack() const { return year * 10000 + month * 100 + day; }

    int DaysInMonth() const {
        // Every fourth year is exact for the years that the server may name.
        if (month == kFebruary) return year % 4 == 0 ? 29 : 28;
        return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
    }
};

}  // namespace

bool FetchServerDateAndTime() {
    if (sRequestInFlight) return false;
    sRequestInFlight = Download(ScoreServerURL("/zingbolt-2/datetime.php"), date_and_time_callback, 0);
    return sRequestInFlight;
}

void date_and_time_callback(const char* body, int length) {
    sRequestInFlight = false;
    if (!body || length < 1) return;

    CP_InitWithChars(body, 0);
    int date = 0;
    // Text that starts with a word instead of a number reads as 0 and fails here. The whole answer
    // is then dropped and the earlier values stay.
    if (!CP_ParseInt(&date) || date < kEarliestDate || date > kLatestDate) return;
    sServerDate = date;

    int time = 0;
    if (CP_ParseInt(&time) && time <= kLatestTime) sServerTime = time;
}

int GetServerDate() { return sServerDate; }

int GetServerTime() { return sServerTime; }

void ClearServerDateAndTime() {
    sServerDate = 0;
    sServerTime = 0;
}

void ResetServerTime() {
    ClearServerDateAndTime();
    // A cancelled request never calls back, and a flag left standing would block later fetches.
    sRequestInFlight = false;
}

int DayBefore(int date) {
    const auto [year, month, day] = Date::Unpack(date);
    if (day != 1) return date - 1;
    Date before = month == kJanuary ? Date{year - 1, kDecember} : Date{year, month - 1};
    // 20240301 becomes {2024, 2}, gets 29 days and packs to 20240229; 20240101 gives 20231231.
    before.day = before.DaysInMonth();
    return before.Pack();
}

int DayAfter(int date) {
    const Date today = Date::Unpack(date);
    // A month outside 1 to 12 takes the plain step, so 0 gives 1. 20240229 is its month's last day
    // and becomes 20240301.
    if (today.month < kJanuary || today.month > kDecember || today.day < today.DaysInMonth()) return date + 1;
    return (today.month == kDecember ? Date{today.year + 1, kJanuary, 1} : Date{today.year, today.month + 1, 1}).Pack();
}
