/*
 * Returns the bridges' shared state to its starting values through their own resets. The analytics
 * switches go off too, and stay off until SetAnalyticsEnabled(true) is called.
 */
#include "framework/bridges/bridges.h"

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/server_time.h"
#include "framework/bridges/rate_manager.h"
#include "framework/bridges/ump_manager.h"

void ResetBridges() {
    AdManager::Reset();
    IAPManager::Reset();
    UMPManager::Reset();
    RateManager::Reset();
    ResetKSink();
    ResetDownloads();
    ResetServerTime();
    SetAnalyticsEnabled(false);
}
