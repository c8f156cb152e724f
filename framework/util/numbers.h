#pragma once

#include <string>

// `value` in decimal, its digits grouped in threes by `separator` unless that is 0: "1,234,567".
std::string tsPrint(int value, char separator);

// The next value of a counter that rolls towards `target`: fast while far away, by ones at the end.
int numberFlip(int current, int target);
