#pragma once

// The version that analytics, the score server and feedback mail are told.
constexpr char kGameVersion[] = "1.5.1";
// The same, as the main menu and the credits show it.
constexpr char kVersionLabel[] = "v1.51";
