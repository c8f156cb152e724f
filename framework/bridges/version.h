#pragma once

// The version that analytics, the score server and feedback mail are told.
constexpr char kGameVersion[] = "1.5.1";
