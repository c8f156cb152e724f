// What Board knows of the device it runs on: the screen's size, the folders, the ids, the place and the time.

#include "engine/application.h"
#include "engine/clock.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/downloads.h"
#include "framework/files/file.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"

namespace {

// The longest id or language code kept, in chars. Longer text is cut without notice, stored ids
// included.
constexpr std::size_t kMaxIdLength = 63;

// The lines of the id file.
enum class IdLine { Device, Unique };

struct Territory {
    std::string_view code;
    std::string_view country;
};

// No country here is also a listed territory, so SetCountryCode can run on through the table after
// a match without changing the result again.
constexpr Territory kTerritories[] = {
    {"bv", "no"}, {"sj", "no"}, {"gf", "fr"}, {"gp", "fr"}, {"pm", "fr"},
    {"re", "fr"}, {"hm", "au"}, {"io", "gb"}, {"um", "us"},
};

// These outlive the scene. Whatever is added here needs a line in ResetStatics, or the next game
// in this process starts with the old value.
std::string sDataFolder;
std::string sCacheFolder;
std::string sResourceFolder;
std::string sDeviceID;
std::string sUniqueID;
std::string sCountryCode;
std::string sLanguageCode;
int sRealWidth = 0;
int sRealHeight = 0;
int mInsetTop = 0;
int mInsetBottom = 0;
float sResToVirtualX = 1;
float sResToVirtualY = 1;
float sScreenAspect = 1;

// A text file, whatever its name says.
std::string IdFilePath() { return sDataFolder + "dot.gif"; }

// Empty when the file or the line is missing.
std::string StoredId(IdLine which) {
    // The path is built from the data folder on each call, so SetDataFolder has to come before
    // SetDeviceID, SetUniqueID and SaveID.
    const FileHandle file = s3eFileOpen(IdFilePath(), "rb");
    if (!file) return {};
    // Skips the device id on the first line; SaveID writes the unique id on the second.
    if (which == IdLine::Unique) s3eFileReadString(*file);
    return std::string(FirstWord(s3eFileReadString(*file).value_or("")));
}

// Answers whether it had to fall back on the platform's id.
bool ChooseId(std::string& id, IdLine which, std::string_view platformId) {
    const std::string stored = StoredId(which);
    // The chosen view may point into `stored`, which has to stay alive until the assignment has
    // copied the text.
    id = (stored.empty() ? platformId : stored).substr(0, kMaxIdLength);
    return stored.empty();
}

}  // namespace

void Board::ResetStatics() {
    for (std::string* text :
         {&sDataFolder, &sCacheFolder, &sResourceFolder, &sDeviceID, &sUniqueID, &sCountryCode, &sLanguageCode}) {
        text->clear();
    }
    SetSize(0, 0);
    SetRealSize(0, 0);
    SetInsets(0, 0);
    SetResToVirtual(1, 1);
    ResetSound();
}

void Board::SetSize(int width, int height) {
    mWidth = width;
    mHeight = height;
    // Divides as floats: 640 by 960 gives 1.5, where integers would give 1. The width of 0 that
    // ResetStatics passes gives 1 instead of a division by zero.
    sScreenAspect = width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 1;
}

void Board::SetInsets(int top, int bottom) {
    mInsetTop = top;
    mInsetBottom = bottom;
}

void Board::SetRealSize(int width, int height) {
    sRealWidth = width;
    sRealHeight = height;
}

void Board::SetResToVirtual(float x, float y) {
    sResToVirtualX = x;
    sResToVirtualY = y;
}

float Board::GetScreenAspect() { return sScreenAspect; }
int Board::GetTopInset() { return mInsetTop; }
int Board::GetBottomInset() { return mInsetBottom; }
int Board::GetRealWidth() { return sRealWidth; }
int Board::GetRealHeight() { return sRealHeight; }
float Board::GetResToVirtualX() { return sResToVirtualX; }
float Board::GetResToVirtualY() { return sResToVirtualY; }

void Board::SetDataFolder(std::string_view path) { sDataFolder = path; }
void Board::SetCacheFolder(std::string_view path) { sCacheFolder = path; }
void Board::SetResourceFolder(std::string_view path) { sResourceFolder = path; }

const std::string& Board::GetDataFolder() { return sDataFolder; }
const std::string& Board::GetCacheFolder() { return sCacheFolder; }
const std::string& Board::GetResourceFolder() { return sResourceFolder; }
const std::string& Board::GetCleanResourceFolder() { return sResourceFolder; }

bool Board::SetDeviceID(std::string_view id) { return ChooseId(sDeviceID, IdLine::Device, id); }
bool Board::SetUniqueID(std::string_view id) { return ChooseId(sUniqueID, IdLine::Unique, id); }

// Writes both ids together, so set both first: an empty one leaves an empty line, which StoredId
// takes as nothing stored. A file that cannot be opened is passed over silently.
void Board::SaveID() {
    if (const FileHandle file = s3eFileOpen(IdFilePath(), "wb")) {
        file->Write(sDeviceID, '\n', sUniqueID, '\n');
    }
}

// The code is cut before the lookup, so "gpx" becomes "gp" and then "fr". The comparison is exact:
// "GP" matches nothing and stays as it is.
void Board::SetCountryCode(std::string_view code) {
    sCountryCode = code.substr(0, 2);
    for (const Territory& territory : kTerritories) {
        if (territory.code == sCountryCode) sCountryCode = territory.country;
    }
}

void Board::SetLanguageCode(std::string_view code) { sLanguageCode = code.substr(0, kMaxIdLength); }

const std::string& Board::GetDeviceID() { return sDeviceID; }
const std::string& Board::GetUniqueID() { return sUniqueID; }
const std::string& Board::GetCountryCode() { return sCountryCode; }
const std::string& Board::GetLanguageCode() { return sLanguageCode; }

std::int64_t Board::GetGlobalTimeMS() { return engine::WallClockMs(); }

int Board::GetDate() {
    const engine::DateTime now = engine::LocalNow();
    return now.year * 10000 + now.month * 100 + now.day;
}

// 9:05:07 gives 90507, without a leading zero. The values order times within a day but cannot be
// subtracted: 10:00:00 less 9:59:59 comes to 4041.
int Board::GetHMS() {
    const engine::DateTime now = engine::LocalNow();
    return now.hour * 10000 + now.minute * 100 + now.second;
}

// One clock reading serves all three, so they belong to the same instant. None of the pointers may
// be null.
void Board::GetHMSSeparate(int* hours, int* minutes, int* seconds) {
    const engine::DateTime now = engine::LocalNow();
    *hours = now.hour;
    *minutes = now.minute;
    *seconds = now.second;
}

void Board::OpenURL(const std::string& url) { OpenURL_(url); }

void Board::SendHTTP(const std::string& base, const std::string& query) { SendHTTP_(base, query); }

// When offline, the sender is not called at all; otherwise the answer is its own.
bool Board::SendBetaDataHTTP(const std::string& url) { return HasConnection() && SendBetaDataHTTP_(url); }

void Board::CloseApp() { engine::Quit(); }
