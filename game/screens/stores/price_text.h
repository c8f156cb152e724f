#pragma once

#include <string>

#include "framework/bridges/iap_manager.h"

// A product's price in the store's own words, cut to what a price tag holds.
inline std::string PriceText(const char* productId, std::size_t maxLength = 31) {
    return std::string(IAPManager::GetProductPrice(productId, /*extendedAscii=*/true)).substr(0, maxLength);
}
