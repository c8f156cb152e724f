/*
 * Groups the digits of integers and steps rolling counters.
 */
#include "framework/util/numbers.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>

std::string tsPrint(int value, char separator) {
    std::string text = std::to_string(value);
    if (separator == 0) return text;

    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid; -123456 gets its separator at 4
    // and stops at 1, behind the sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, separator);
    return text;
}

int numberFlip(int current, int target) {
    if (current == target) return current;

    int step = 1;
    std::int64_t remaining = std::abs(std::int64_t{target} - current) - step;
    for (int power = 10; power <= 1'000'000; power *= 10) {
        // From 0 to 100, 99 remain: 99 > 20 raises the step to 11, then 89 > 200 fails.
        if (remaining > 2 * power) {
            step += power;
            remaining -= power;
        }
    }
    return current < target ? current + step : current - step;
}
