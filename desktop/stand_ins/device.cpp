#include "desktop/stand_ins/device.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/utsname.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <random>

#include "desktop/stand_ins/dialogs/notice_dialog.h"
#include "desktop/stand_ins/dialogs/text_input_dialog.h"
#include "engine/settings.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/util/strings.h"

namespace desktop {
namespace {

struct Locale {
    std::string language = "en";
    std::string country = "us";
};

// From a name such as "sv_SE.UTF-8". One without a country, such as "C", leaves the defaults.
Locale ParseLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t bar = name.find('_');
    if (bar == name.npos) return {};
    Locale locale{std::string(name.substr(0, bar)), std::string(name.substr(bar + 1))};
    for (char& letter : locale.country) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return locale;
}

Locale PlayerLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) return ParseLocale(name);
    }
    return {};
}

// The game keeps the first id that it is given. Its own random numbers are seeded by the clock, which two players
// may share.
std::string RandomId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

std::string SystemVersion() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
}

engine::NativeValue Md5(const std::string& text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Mail programs want the '@' as it is.
std::string EscapedRecipient(std::string_view recipient) {
    const std::size_t at = recipient.rfind('@');
    if (at == recipient.npos) return URLEncodedString(recipient);
    return URLEncodedString(recipient.substr(0, at)) + '@' + URLEncodedString(recipient.substr(at + 1));
}

void ComposeMail(Arguments mail) {
    engine::OpenAddress(fmt::format("mailto:{}?subject={}&body={}", EscapedRecipient(mail.Text(0)),
                                    URLEncodedString(mail.Text(1)), URLEncodedString(mail.Text(2))));
}

}  // namespace

using namespace NVKSink;

Device::Device(DesktopApp& app) : StandIn(app) {
    const Locale locale = PlayerLocale();
    BindConstant(kInit);
    BindConstant(kPause);
    BindConstant(kResume);
    BindConstant(kIsTablet, engine::settings().tablet);
    // The game's own server needs no connection, and a request that cannot get through fails by itself.
    BindConstant(kHasConnection, engine::settings().network);
    BindConstant(kGetUniqueID, RandomId());
    BindConstant(kGetCountryCode, locale.country);
    BindConstant(kGetLanguageCode, locale.language);
    BindConstant(kOsVersion, SystemVersion());
    Bind(kMd5, [](Arguments arguments) { return Md5(arguments.Text(0)); });
    Bind(kEMail, ComposeMail);
    Bind(kShare, [this](Arguments arguments) { Share(arguments.Text(1)); });
    Bind(kShowInputDialog, [this](Arguments arguments) { AskForText(arguments.Text(0), arguments.Text(1)); });
}

// The game waits for one answer however often it asks.
void Device::AskForText(const std::string& title, const std::string& text) {
    if (std::exchange(asking_, true)) return;
    app_.ShowModal(std::make_unique<TextInputDialog>(title, text, [this](const std::optional<std::string>& typed) {
        asking_ = false;
        typed ? nvksinkInputSuccess(typed->c_str()) : nvksinkInputCanceled();
    }));
}

void Device::Share(const std::string& text) {
    engine::SetClipboardText(text);
    app_.ShowModal(std::make_unique<NoticeDialog>(
        "Share", "The message is on your clipboard.\nPaste it where your friends will see it!"));
}

}  // namespace desktop
