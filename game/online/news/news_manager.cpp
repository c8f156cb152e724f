/*
 * Fetches a small news file once and, from it, the pictures for a splash and a map button.
 * NewsReceived parses the file and starts a picture download where its version is newer than the
 * one noted on the device; the picture callbacks then store the image and update the state. All of
 * it shares sNews, while the button's details and the number of the last splash seen are also
 * saved for later runs.
 */
#include "game/online/news/news_manager.h"

#include <optional>

#include "engine/files.h"
#include "engine/picture.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/tokenizer.h"
#include "framework/files/file.h"
#include "framework/files/settings_store.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"

namespace {

constexpr int kMaxLinkLength = 255;
constexpr char kSplashFile[] = "bnsplash.png";
constexpr char kButtonInfoFile[] = "bnbutton.bin";
constexpr char kSeenSplashKey[] = "splver";
constexpr std::string_view kSecureScheme = "https://";

// The splash or the button, as the news file announces it.
struct NewsItem {
    int version = 0;
    std::string imageLink;
    std::string link;
};

// The button whose picture is in the data folder.
struct ButtonInfo {
    int version = 0;
    bool pressed = true;  // Hides it.
    int date = 0;         // The last day counted in `days`.
    int days = 0;         // On which it was shown.
    std::string link;
};

// What the news file announced, beside what is ready to show. A new button waits in pendingButton
// and takes the place of the stored one only when its picture has been saved.
struct NewsState {
    bool asked = false;
    NewsItem splash;
    bool showWhenDownloaded = false;
    bool shouldShowSplash = false;
    NewsItem pendingButton;
    std::optional<ButtonInfo> button;  // Absent until its file has been looked for.
};

NewsState sNews;

// The version is part of the name, as in "12bnbutton.png", so a new picture does not overwrite the
// one in use.
std::string ButtonPictureFile(int version) { return FormatString("%d%s", version, "bnbutton.png"); }

// The server could otherwise have the device open anything, so any other kind of link becomes none.
std::string SafeLink(const std::string& link) {
    return link.starts_with(kSecureScheme) || link.starts_with("market://") ? link : "";
}

std::string SafeButtonLink(const std::string& link) {
    return link == NewsManager::kShowSplashLink ? link : SafeLink(link);
}

// Reads the fields in the order SaveButtonInfo writes them. A missing, short or malformed file
// gives the defaults: version 0, which a button numbered 1 or higher replaces, and pressed, which
// hides it.
ButtonInfo LoadButtonInfo() {
    const FileHandle file = s3eFileOpen(Board::GetDataFolder() + kButtonInfoFile, "rb");
    ButtonInfo info;
    int length = 0;
    if (!file || !file->Read(info.version, info.pressed, info.date, info.days, length)) return {};
    // The length comes from the file, so it is checked before that much text is read.
    if (length < 0 || length > kMaxLinkLength) return {};
    const std::optional<std::string> link = file->ReadText(length);
    if (!link) return {};
    info.link = SafeButtonLink(*link);
    return info;
}

void SaveButtonInfo(const ButtonInfo& info) {
    if (const FileHandle file = s3eFileOpen(Board::GetDataFolder() + kButtonInfoFile, "wb")) {
        file->Write(info.version, info.pressed, info.date, info.days, static_cast<int>(info.link.size()), info.link);
    }
}

// Reads the file on first use and then answers from memory. The reference points into sNews and
// does not survive Reset.
ButtonInfo& StoredButton() {
    if (!sNews.button) sNews.button = LoadButtonInfo();
    return *sNews.button;
}

// It is decoded first, so that a bad download never costs the picture that is there.
bool StorePicture(const std::string& name, const char* body, int length) {
    if (IsFailureAnswer(body, length)) return false;
    const auto bytes = engine::AsBytes(std::string_view(body, length));
    return engine::DecodePicture(bytes) && engine::WriteFile(Board::GetDataFolder() + name, bytes);
}

std::unique_ptr<PCImage> LoadPicture(const std::string& name) {
    auto picture = std::make_unique<PCImage>(ImageFolder::Data, name);
    return picture->IsValid() ? std::move(picture) : nullptr;
}

void SplashPictureReceived(const char* body, int length) {
    if (!StorePicture(kSplashFile, body, length)) return;
    // A splash that is not to be shown is noted as seen at once, which keeps it from being
    // downloaded again. One that is to be shown is noted only by MarkSplashSeen, so until then a
    // later run fetches it again.
    sNews.shouldShowSplash = sNews.showWhenDownloaded;
    if (!sNews.showWhenDownloaded) UDSetInteger(kSeenSplashKey, sNews.splash.version);
}

void ButtonPictureReceived(const char* body, int length) {
    const NewsItem& item = sNews.pendingButton;
    // The picture is saved before the details, so they do not come to name a version whose picture
    // failed to arrive.
    if (!StorePicture(ButtonPictureFile(item.version), body, length)) return;
    // Starts with today's date and days at 0, so ShouldShowButton begins counting on the next day.
    sNews.button = {.version = item.version, .pressed = false, .date = Board::GetDate(), .link = item.link};
    SaveButtonInfo(*sNews.button);
}

void FetchPicture(const NewsItem& item, DownloadCallback received) {
    // An image link that is not https is skipped, and the state stays as it was.
    if (item.imageLink.starts_with(kSecureScheme)) Download(item.imageLink, received, 0);
}

bool ReadAddress(std::string* address) {
    constexpr std::string_view kPlainScheme = "http://";
    if (!CP_ParseLine(address, kMaxLinkLength + 1)) return false;
    // The longer scheme adds one character, so an address of 255 would grow to 256. It is cut back
    // to 255, the most that LoadButtonInfo accepts.
    if (address->starts_with(kPlainScheme)) {
        *address = address->replace(0, kPlainScheme.size(), kSecureScheme).substr(0, kMaxLinkLength);
    }
    return true;
}

bool ReadAddresses(NewsItem* item) { return ReadAddress(&item->imageLink) && ReadAddress(&item->link); }

void NewsReceived(const char* body, int length) {
    if (IsFailureAnswer(body, length)) return;
    CP_InitWithChars(body, length);
    int show = 0;
    // The values are read in the order of the file: version, show flag, picture and link of the
    // splash, then version, picture and link of the button. If it breaks off anywhere, neither
    // picture is fetched.
    if (!CP_ParseInt(&sNews.splash.version) || !CP_ParseInt(&show) || !ReadAddresses(&sNews.splash)) return;
    sNews.splash.link = SafeLink(sNews.splash.link);
    NewsItem& button = sNews.pendingButton;
    if (!CP_ParseInt(&button.version) || !ReadAddresses(&button)) return;
    button.link = SafeButtonLink(button.link);

    // Set before the download starts, because SplashPictureReceived reads it.
    sNews.showWhenDownloaded = show != 0;
    if (UDGetInteger(kSeenSplashKey) < sNews.splash.version) FetchPicture(sNews.splash, SplashPictureReceived);
    if (StoredButton().version < button.version) FetchPicture(button, ButtonPictureReceived);
}

}  // namespace

void NewsManager::CheckForNews() {
    // Marked as asked before the download starts, so a failed one is not tried again until Reset
    // or the next run.
    if (std::exchange(sNews.asked, true)) return;
    Download(ScoreServerURL("/zingbolt-2/tov2ads/games2.txt"), NewsReceived, 0);
}

void NewsManager::Reset() { sNews = {}; }

bool NewsManager::ShouldShowSplash() { return sNews.shouldShowSplash; }

void NewsManager::ShowSplash(bool fromButton) { Push<NewsManager>(fromButton); }

void NewsManager::MarkSplashSeen() {
    sNews.shouldShowSplash = false;
    UDSetInteger(kSeenSplashKey, sNews.splash.version);
}

std::unique_ptr<PCImage> NewsManager::GetSplashImage() { return LoadPicture(kSplashFile); }

const std::string& NewsManager::GetSplashLink() { return sNews.splash.link; }

bool NewsManager::ShouldShowButton() {
    ButtonInfo& button = StoredButton();
    // A hidden button is not counted. For one on show, the file is written only when the date has
    // changed, however often the map asks.
    if (!button.pressed && button.date != GetDate()) {
        button.date = GetDate();
        button.days = SaturatingSum(button.days, 1);
        SaveButtonInfo(button);
    }
    return !button.pressed;
}

std::unique_ptr<PCImage> NewsManager::GetButtonImage() {
    return LoadPicture(ButtonPictureFile(StoredButton().version));
}

const std::string& NewsManager::GetButtonLink() { return StoredButton().link; }
