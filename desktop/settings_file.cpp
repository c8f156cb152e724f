/*
 * Applies a JSON object to the settings by way of a table that ties each key to a member.
 * ApplySettings looks every key up in kFields, and std::visit picks the Assign overload for the
 * member's type, which checks the value before it stores it. All this happens on a copy, so a
 * mistake halfway through leaves the caller's settings as they were.
 */
#include "desktop/settings_file.h"

#include <cjson/cJSON.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <variant>

#include "engine/settings.h"

namespace desktop {
namespace {

using engine::AdMode;
using engine::Settings;
using engine::StoreMode;

// Member pointers of several types share one table through the variant. A setting of a new type
// needs an alternative here and an Assign overload, or the visit will not compile.
struct Field {
    std::string_view key;
    std::variant<std::string Settings::*, int Settings::*, bool Settings::*, StoreMode Settings::*, AdMode Settings::*>
        member;
};

constexpr Field kFields[] = {
    {"windowTitle", &Settings::windowTitle},
    {"tablet", &Settings::tablet},
    {"store", &Settings::store},
    {"ads", &Settings::ads},
    {"network", &Settings::network},
    {"scoreServerHost", &Settings::scoreServerHost},
    {"caFile", &Settings::caFile},
    {"scoreSecret", &Settings::scoreSecret},
    {"contestSecret", &Settings::contestSecret},
    {"webSiteHost", &Settings::webSiteHost},
    {"webAddressText", &Settings::webAddressText},
    {"socialPage", &Settings::socialPage},
    {"storePage", &Settings::storePage},
    {"supportEmail", &Settings::supportEmail},
    {"adAppId", &Settings::adAppId},
    {"interstitialUnitId1", &Settings::interstitialUnitId1},
    {"interstitialUnitId2", &Settings::interstitialUnitId2},
    {"interstitialUnitId3", &Settings::interstitialUnitId3},
    {"rewardedUnitId", &Settings::rewardedUnitId},
    {"storePublicKey", &Settings::storePublicKey},
    {"leaderboardId", &Settings::leaderboardId},
    {"achievementIdPrefix", &Settings::achievementIdPrefix},
    {"achievementIdEndings", &Settings::achievementIdEndings},
    {"analyticsGameKey", &Settings::analyticsGameKey},
    {"analyticsSecretKey", &Settings::analyticsSecretKey},
};

bool Assign(const cJSON& item, std::string& value) {
    if (!cJSON_IsString(&item)) return false;
    value = item.valuestring;
    return true;
}

bool Assign(const cJSON& item, int& value) {
    // cJSON keeps each number as a double and as an int, which differ when an int cannot hold it:
    // 2.5 has the valueint 2, and 3e9 is cut to the greatest int. Both are refused.
    if (!cJSON_IsNumber(&item) || item.valuedouble != item.valueint) return false;
    value = item.valueint;
    return true;
}

bool Assign(const cJSON& item, bool& value) {
    if (!cJSON_IsBool(&item)) return false;
    value = cJSON_IsTrue(&item);
    return true;
}

// `names` are in the order of the enumerators.
template <typename Enum>
bool AssignChoice(const cJSON& item, Enum& value, std::initializer_list<std::string_view> names) {
    if (!cJSON_IsString(&item)) return false;
    const auto name = std::ranges::find(names, std::string_view(item.valuestring));
    if (name == names.end()) return false;
    // The position found becomes the enumerator: "none" in the store's list is at 1, so the value
    // is that of StoreMode 1.
    value = static_cast<Enum>(name - names.begin());
    return true;
}

bool Assign(const cJSON& item, StoreMode& value) { return AssignChoice(item, value, {"sandbox", "none"}); }
bool Assign(const cJSON& item, AdMode& value) { return AssignChoice(item, value, {"rewarded", "all", "none"}); }

}  // namespace

std::optional<std::string> ApplySettings(std::string_view json, Settings& settings) {
    // The string gives cJSON the closing null that a view may lack, and can go after the parse, as
    // the tree holds its own copies. Text left over after the object is an error. A failed parse
    // gives a null root, which is then reported as no object.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(
        cJSON_ParseWithOpts(std::string(json).c_str(), nullptr, /*require_null_terminated=*/true), cJSON_Delete);
    if (!cJSON_IsObject(root.get())) return "it is not a JSON object";

    Settings changed = settings;
    // The members of an object form a linked list. A key that comes twice is assigned twice, and
    // the last value stays.
    for (const cJSON* item = root->child; item; item = item->next) {
        const auto field = std::ranges::find(kFields, std::string_view(item->string), &Field::key);
        if (field == std::end(kFields)) return fmt::format("there is no setting \"{}\"", item->string);
        if (!std::visit([&](auto member) { return Assign(*item, changed.*member); }, field->member)) {
            return fmt::format("\"{}\" has the wrong kind of value", item->string);
        }
    }
    settings = std::move(changed);
    return std::nullopt;
}

}  // namespace desktop
