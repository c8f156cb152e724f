#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/util/int_code.h"

class BoardScene;
class FadeTransition;
class Graphics;
class Notification;
class SoundEffect;

// The base of every screen, dialog, banner and overlay, and, in its statics, the services they all use.
//
// The scene owns every screen. One that leaves play lives on until the running update or touch has
// returned, so a screen may pop or replace itself from its own handlers.
//
//     Push<PauseDialog>(args);              opens a dialog over the current screen
//     PopBoard(message);                    closes it; the screen below gets Popped(message)
//     SetBoard<MainMenu>(args);             replaces the current screen for good
//     return ReplaceWith<MainMenu>(args);   the same, as the result of UpdateF
//
// Positions are virtual units with y down; times are ticks of 1/100 s.
class Board {
public:
    Board() = default;
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Runs once a frame for the current screen: null keeps it, ReplaceWith() names its successor.
    // An overlay answers `this` to stay and null to go.
    virtual Board* UpdateF(float /*ticks*/) { return nullptr; }
    // Runs once a frame for the screens on the stack and the banner on show.
    virtual void UpdateIdleF(float /*ticks*/) {}
    virtual void Draw(Graphics* /*graphics*/) {}

    // The base handlers note where the finger is; overrides call them first.
    virtual void TouchBegan(int x, int y, unsigned touchId);
    virtual void TouchMoved(int x, int y, unsigned touchId);
    virtual void TouchEnded(int x, int y, unsigned touchId);
    virtual void BackButtonPressed() {}
    virtual void MenuButtonPressed() {}
    // Asked before a drag starts to turn pages; false keeps it an ordinary touch.
    virtual bool SweepBegan() { return true; }
    virtual void SweepEnded() {}

    // The screen above was closed with `message`, and this one is current again.
    virtual void Popped(IntCode /*message*/) {}
    virtual void FadeOutCompleted(IntCode /*message*/) {}
    virtual void FadeInCompleted(IntCode /*message*/) {}
    virtual void AppDidBecomeActive() {}
    virtual void WillTerminate() {}

    // Answers from the platform. Whoever delivers one checks BoardExists first.
    virtual void SystemDialogClosed(int /*button*/) {}
    // `text` is absent when the player cancelled.
    virtual void InputEnded(int /*inputId*/, std::optional<std::string_view> /*text*/) {}
    virtual void DidReceiveDataFromURL(std::string_view /*data*/) {}
    virtual void DidNotReceiveDataFromURL() {}
    virtual void ProductPurchased(std::string_view /*productId*/) {}
    virtual void ProductPurchaseFailed(std::string_view /*productId*/, int /*error*/) {}

    int BoardId() const { return boardId_; }
    bool DrawsBoardsBelow() const { return drawBoardsBelow_; }

    // --- The screen stack ---

    // Stacks the current screen and makes a new Screen current.
    template <typename Screen, typename... Args>
    static Screen& Push(Args&&... args) {
        PushBoard();
        return SetBoard<Screen>(std::forward<Args>(args)...);
    }

    template <typename Screen, typename... Args>
    static Screen& SetBoard(Args&&... args) {
        auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        Screen& made = *screen;
        SetBoard(std::move(screen));
        return made;
    }

    // Retires the current screen, if any, makes `board` current and gives it its first update.
    static void SetBoard(std::unique_ptr<Board> board);
    // Stacks the current screen. None is current until the next SetBoard.
    static void PushBoard();
    // Retires the current screen; the top of the stack becomes current and gets Popped(message).
    static void PopBoard(IntCode message);
    // PopBoard without the Popped. Answers whether a screen was revealed.
    static bool SilentPopBoard();
    // Retires the current screen and the whole stack. With an empty stack it does nothing and answers false.
    static bool PopAllBoards();

    static Board* GetTopBoard();
    // The current or topmost stacked screen with that id, or null.
    static Board* GetBoard(int boardId);
    // 0 for the current screen, 1 for the top of the stack and so on; -1 when absent.
    static int GetBoardLevel(int boardId);
    // Whether the screen is current or stacked. It is safe to ask about one that has been deleted.
    static bool BoardExists(const Board* board);
    static bool BoardExists(int boardId);

    // Banners show one after another, over the current screen.
    static void AddNotification(std::unique_ptr<Notification> banner);
    // An overlay freezes everything below it and takes all input.
    static void AddOverlayBoard(std::unique_ptr<Board> overlay);
    static FadeTransition* GetTransition();
    static int GetFPS();

    static void SetBoardScene(BoardScene* scene) { mBoardScene = scene; }
    static BoardScene* GetBoardScene() { return mBoardScene; }
    // Puts every static back to its value at start, so that another game can run in this process.
    static void ResetStatics();

    // --- The screen's size ---

    static inline int mWidth = 0;   // 640 once the scene is up
    static inline int mHeight = 0;  // 960..1386

    static void SetSize(int width, int height);
    static int GetWidth() { return mWidth; }
    static int GetHeight() { return mHeight; }
    // Height over width.
    static float GetScreenAspect();
    static void SetInsets(int top, int bottom);
    static int GetTopInset();
    static int GetBottomInset();
    // The window, in pixels.
    static void SetRealSize(int width, int height);
    static int GetRealWidth();
    static int GetRealHeight();
    // Virtual units per pixel of a picture or font.
    static void SetResToVirtual(float x, float y);
    static float GetResToVirtualX();
    static float GetResToVirtualY();

    // --- Sound ---

    // A null effect is ignored.
    static void PlaySound(const SoundEffect* effect, float volume = 1);
    static void PlaySoundDelayed(const SoundEffect* effect, float delayTicks, float volume = 1);
    // Answers the engine's id of the track; does nothing and answers 0 when `file` is already playing.
    static int PlayMusic(std::string_view file, float fade, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    // Volumes and the fade are clamped to 0..1. Music plays at its volume times the fade.
    static void SetSoundVolume(float volume);
    static float GetSoundVolume();
    static void SetMusicVolume(float volume);
    static float GetMusicVolume();
    static void SetMusicFade(float fade);
    static float GetMusicFade();

    // --- Folders: prefixes that a file name is appended to ---

    static void SetDataFolder(std::string_view path);
    static const std::string& GetDataFolder();
    static void SetCacheFolder(std::string_view path);
    static const std::string& GetCacheFolder();
    static void SetResourceFolder(std::string_view path);
    static const std::string& GetResourceFolder();
    static const std::string& GetCleanResourceFolder();

    // --- Who and where the player is ---

    // A stored id wins over the given one. True means that none was stored, and SaveID is due.
    static bool SetDeviceID(std::string_view id);
    static bool SetUniqueID(std::string_view id);
    static void SaveID();
    static const std::string& GetDeviceID();
    // Names this installation to the score server.
    static const std::string& GetUniqueID();
    // Keeps two letters, and folds territories onto the country whose flag they fly.
    static void SetCountryCode(std::string_view code);
    static const std::string& GetCountryCode();
    static void SetLanguageCode(std::string_view code);
    static const std::string& GetLanguageCode();

    // --- Date and time ---

    // Milliseconds since 1970.
    static std::int64_t GetGlobalTimeMS();
    // The local date as YYYYMMDD.
    static int GetDate();
    // The local time as HHMMSS.
    static int GetHMS();
    static void GetHMSSeparate(int* hours, int* minutes, int* seconds);

    // --- The platform ---

    static void OpenURL(const std::string& url);
    static void SendHTTP(const std::string& base, const std::string& query);
    // False when offline.
    static bool SendBetaDataHTTP(const std::string& url);
    static void CloseApp();

    // --- Turning pages by dragging: see PageSweep ---

    static void SetSweepEnabled(bool enabled, bool freeHorizontal, bool freeVertical);
    static void InitSweep(int hPages, int vPages, bool paging, float spring);
    static void SetSweepPage(int hPage, int vPage);
    static void SweepLeft();
    static void SweepRight();
    static void SweepUp();
    static void SweepDown();
    static void AbortSweep();
    static bool HasSweep();
    static float SweepX();
    static float SweepY();
    // The nearest page.
    static int SweepHPage();
    // The page that holds the top edge.
    static int SweepVPage();
    static float SweepHPageF();
    static float SweepVPageF();
    static int SweepHPages();
    static int SweepVPages();

protected:
    // Makes the screen that takes this one's place when UpdateF returns it.
    template <typename Screen, typename... Args>
    [[nodiscard]] Board* ReplaceWith(Args&&... args) {
        successor_ = std::make_unique<Screen>(std::forward<Args>(args)...);
        return successor_.get();
    }

    int boardId_ = 0;               // Set by the screens that others look up on the stack.
    bool drawBoardsBelow_ = false;  // Set by screens that leave part of the picture uncovered.
    bool touchDown_ = false;
    int touchX_ = 0;
    int touchY_ = 0;

private:
    friend class ScreenStack;  // Collects the successor.

    void NoteTouch(bool down, int x, int y);
    static void ResetSound();

    static inline BoardScene* mBoardScene = nullptr;

    std::unique_ptr<Board> successor_;
};
