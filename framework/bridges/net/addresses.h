#pragma once

// Addresses on the hosts that the settings name. Each is empty when its host is not set; the download queue
// refuses an empty address, and the browser opens nothing for one.

#include <string>
#include <string_view>

// For instance ScoreServerURL("/zingbolt-2/datetime.php").
std::string ScoreServerURL(std::string_view path);

// A page of the maker's web site; with no path, its front page.
std::string WebSiteURL(std::string_view path = {});

constexpr char kHelpPage[] = "/zingbolt2help.html";
constexpr char kPrivacyPolicyPage[] = "/privacy_policy.html";
constexpr char kTermsOfServicePage[] = "/terms_of_service.html";
