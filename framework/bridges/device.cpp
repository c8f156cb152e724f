/*
 * Passes the game's questions about the device, and its requests for text input, sharing and mail,
 * to the host's native methods. Most answers come back from the call itself, but typed text may
 * come later: ShowInputDialog notes the waiting board in sDevice, and a host callback delivers the
 * result through EndInput. InitKSink must run before isTablet can tell a tablet, as the host is
 * asked only then.
 */
#include "framework/bridges/device.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/net/server_time.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"

using engine::CallNative;
using engine::CallNativeBool;
using engine::CallNativeText;
using engine::NativeText;

namespace {

constexpr std::size_t kMaxOSVersionLength = 63;
constexpr std::size_t kDigestLength = 32;

struct State {
    bool tablet = false;
    Board* inputBoard = nullptr;  // The screen that waits for typed text.
    int inputId = 0;
    std::string osVersion;
} sDevice;

void EndInput(std::optional<std::string_view> text) {
    // Cleared first, as the screen may answer by asking again.
    Board* board = std::exchange(sDevice.inputBoard, nullptr);
    // The board may have been destroyed while the player typed, so it is looked up before use. A
    // second answer to the same request finds null and is dropped.
    if (board && Board::BoardExists(board)) board->InputEnded(sDevice.inputId, text);
}

void SetupIDs() {
    // One save serves both ids, and is made only if a setter returned true.
    bool saveDue = false;
    if (const auto id = CallNativeText(NVKSink::kGetUniqueID)) saveDue |= Board::SetDeviceID(*id);
    if (const auto id = CallNativeText(NVKSink::kGetUniqueID)) saveDue |= Board::SetUniqueID(*id);
    if (saveDue) Board::SaveID();
}

}  // namespace

void InitKSink() {
    ClearServerDateAndTime();
    CallNative(NVKSink::kInit);
    sDevice.tablet = CallNativeBool(NVKSink::kIsTablet);
}

void PauseKSink() { CallNative(NVKSink::kPause); }

void ResumeKSink() { CallNative(NVKSink::kResume); }

void ResetKSink() { sDevice = {}; }

void SetupBoardStatics() {
    SeedRand(static_cast<unsigned>(Board::GetGlobalTimeMS()));
    Board::SetDataFolder(engine::WritableFolder());
    Board::SetCacheFolder(engine::WritableFolder());
    Board::SetResourceFolder("");
    SetupIDs();
    // When the host gives no country or language, Board keeps the value it has.
    if (const auto country = CallNativeText(NVKSink::kGetCountryCode)) Board::SetCountryCode(*country);
    if (const auto language = CallNativeText(NVKSink::kGetLanguageCode)) Board::SetLanguageCode(*language);
}

bool HasConnection() { return CallNativeBool(NVKSink::kHasConnection); }

bool isTablet() { return sDevice.tablet; }

bool isOtherMusicPlaying() { return false; }

const char* GetOSVersion() {
    if (sDevice.osVersion.empty()) {
        if (const auto version = CallNativeText(NVKSink::kOsVersion)) {
            // An empty answer is stored as "unknown", so that the host is not asked again; with no
            // answer at all, the next call asks once more.
            sDevice.osVersion = version->empty() ? "unknown" : version->substr(0, kMaxOSVersionLength);
        }
    }
    // The pointer leads into sDevice, so it must not be kept past ResetKSink.
    return sDevice.osVersion.c_str();
}

const char* GetHardware() { return ""; }

void ShowInputDialog(Board* board, int id, const char* title, const char* defaultText) {
    // The board and id are noted before the call, as the host may answer inside it. If the host is
    // not reached, the board is told of a cancel at once.
    sDevice.inputBoard = board;
    sDevice.inputId = id;
    if (!CallNative(NVKSink::kShowInputDialog, {NativeText(title), NativeText(defaultText)})) EndInput(std::nullopt);
}

void Share(const char* title, const char* text) { CallNative(NVKSink::kShare, {NativeText(title), NativeText(text)}); }

void EMail(const char* recipient, const char* subject, const char* body) {
    CallNative(NVKSink::kEMail, {NativeText(recipient), NativeText(subject), NativeText(body)});
}

std::string GetMD5Hash(const std::string& text) {
    // A longer answer is cut to 32 characters, while the nine of "bad_stuff" pass whole.
    return CallNativeText(NVKSink::kMd5, {text}).value_or("bad_stuff").substr(0, kDigestLength);
}

void NVKSink::nvksinkInputSuccess(const char* text) {
    engine::Trace("NVKSINK nvksinkInputSuccess");
    // A null text counts as an empty entry, not as a cancel, which is std::nullopt.
    EndInput(text ? text : "");
}

void NVKSink::nvksinkInputCanceled() {
    engine::Trace("NVKSINK nvksinkInputCanceled");
    EndInput(std::nullopt);
}

void NVKSink::nvksinkDialogClosed(int /*button*/) { engine::Trace("NVKSINK nvksinkDialogClosed"); }
