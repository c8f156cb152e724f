// What Board knows of the device it runs on: the screen's size, the folders, the ids, the place and the time.

#include "engine/application.h"
#include "engine/clock.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/downloads.h"
#include "framework/files/file.h"
#include "framework/scene/board.h"
#include "framework/util/geometry.h"
#include "framework/util/strings.h"

namespace {

constexpr std::size_t kMaxIdLength = 63;

// The lines of the id file.
enum class IdLine { Device, Unique };

struct Territory {
    std::string_view code;
    std::string_view country;
};

constexpr Territory kTerritories[] = {
    {"bv", "no"}, {"sj", "no"}, {"gf", "fr"}, {"gp", "fr"}, {"pm", "fr"},
    {"re", "fr"}, {"hm", "au"}, {"io", "gb"}, {"um", "us"},
};

struct Device {
    std::string dataFolder;
    std::string cacheFolder;
    std::string resourceFolder;
    std::string deviceId;
    std::string uniqueId;
    std::string countryCode;
    std::string languageCode;
    int realWidth = 0;
    int realHeight = 0;
    int insetTop = 0;
    int insetBottom = 0;
    Point resToVirtual{1, 1};
    float screenAspect = 1;
};

Device sDevice;

// A text file, whatever its name says.
std::string IdFilePath() { return sDevice.dataFolder + "dot.gif"; }

// Empty when the file or the line is missing.
std::string StoredId(IdLine which) {
    const FileHandle file = s3eFileOpen(IdFilePath(), "rb");
    if (!file) return {};
    if (which == IdLine::Unique) s3eFileReadString(*file);
    return std::string(FirstWord(s3eFileReadString(*file).value_or("")));
}

// Answers whether it had to fall back on the platform's id.
bool ChooseId(std::string& id, IdLine which, std::string_view platformId) {
    const std::string stored = StoredId(which);
    id = (stored.empty() ? platformId : stored).substr(0, kMaxIdLength);
    return stored.empty();
}

}  // namespace

void Board::ResetStatics() {
    sDevice = {};
    mWidth = 0;
    mHeight = 0;
    ResetSound();
}

void Board::SetSize(int width, int height) {
    mWidth = width;
    mHeight = height;
    sDevice.screenAspect = static_cast<float>(height) / static_cast<float>(width);
}

void Board::SetInsets(int top, int bottom) {
    sDevice.insetTop = top;
    sDevice.insetBottom = bottom;
}

void Board::SetRealSize(int width, int height) {
    sDevice.realWidth = width;
    sDevice.realHeight = height;
}

void Board::SetResToVirtual(float x, float y) { sDevice.resToVirtual = {x, y}; }

float Board::GetScreenAspect() { return sDevice.screenAspect; }
int Board::GetTopInset() { return sDevice.insetTop; }
int Board::GetBottomInset() { return sDevice.insetBottom; }
int Board::GetRealWidth() { return sDevice.realWidth; }
int Board::GetRealHeight() { return sDevice.realHeight; }
float Board::GetResToVirtualX() { return sDevice.resToVirtual.x; }
float Board::GetResToVirtualY() { return sDevice.resToVirtual.y; }

void Board::SetDataFolder(std::string_view path) { sDevice.dataFolder = path; }
void Board::SetCacheFolder(std::string_view path) { sDevice.cacheFolder = path; }
void Board::SetResourceFolder(std::string_view path) { sDevice.resourceFolder = path; }

const std::string& Board::GetDataFolder() { return sDevice.dataFolder; }
const std::string& Board::GetCacheFolder() { return sDevice.cacheFolder; }
const std::string& Board::GetResourceFolder() { return sDevice.resourceFolder; }
const std::string& Board::GetCleanResourceFolder() { return sDevice.resourceFolder; }

bool Board::SetDeviceID(std::string_view id) { return ChooseId(sDevice.deviceId, IdLine::Device, id); }
bool Board::SetUniqueID(std::string_view id) { return ChooseId(sDevice.uniqueId, IdLine::Unique, id); }

void Board::SaveID() {
    if (const FileHandle file = s3eFileOpen(IdFilePath(), "wb")) {
        file->Write(sDevice.deviceId, '\n', sDevice.uniqueId, '\n');
    }
}

void Board::SetCountryCode(std::string_view code) {
    sDevice.countryCode = code.substr(0, 2);
    for (const Territory& territory : kTerritories) {
        if (territory.code == sDevice.countryCode) sDevice.countryCode = territory.country;
    }
}

void Board::SetLanguageCode(std::string_view code) { sDevice.languageCode = code.substr(0, kMaxIdLength); }

const std::string& Board::GetDeviceID() { return sDevice.deviceId; }
const std::string& Board::GetUniqueID() { return sDevice.uniqueId; }
const std::string& Board::GetCountryCode() { return sDevice.countryCode; }
const std::string& Board::GetLanguageCode() { return sDevice.languageCode; }

std::int64_t Board::GetGlobalTimeMS() { return engine::WallClockMs(); }

int Board::GetDate() {
    const engine::DateTime now = engine::LocalNow();
    return now.year * 10000 + now.month * 100 + now.day;
}

int Board::GetHMS() {
    const engine::DateTime now = engine::LocalNow();
    return now.hour * 10000 + now.minute * 100 + now.second;
}

void Board::GetHMSSeparate(int* hours, int* minutes, int* seconds) {
    const engine::DateTime now = engine::LocalNow();
    *hours = now.hour;
    *minutes = now.minute;
    *seconds = now.second;
}

void Board::OpenURL(const std::string& url) { OpenURL_(url.c_str()); }

void Board::SendHTTP(const std::string& base, const std::string& query) { SendHTTP_(base.c_str(), query.c_str()); }

bool Board::SendBetaDataHTTP(const std::string& url) { return HasConnection() && SendBetaDataHTTP_(url.c_str()); }

void Board::CloseApp() { engine::Quit(); }
