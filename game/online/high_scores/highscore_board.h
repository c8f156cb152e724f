#pragma once

#include <string>
#include <string_view>

#include "game/online/common/score_list_dialog.h"
#include "game/online/high_scores/score_segments.h"

// The all-time high scores: around the player or from the top, of all players or of the player's country. More rows
// are fetched as the list is scrolled.
class HighscoreBoard : public ScoreListDialog {
public:
    enum class Button { Ok = 1, Switch = 2, Region = 3 };

    // Nothing is kept between screens, so there is nothing to set up.
    static void Init() {}
    // Sends the player's lifetime totals. False when offline.
    static bool SubmitHighscore();

    HighscoreBoard();
    ~HighscoreBoard() override;

    Rows VisibleRows() const override;

    void AppDidBecomeActive() override;
    void DidReceiveDataFromURL(std::string_view data) override;
    void DidNotReceiveDataFromURL() override;

private:
    // The ids under which the answers come back.
    enum class Request { FromTop = -8, AroundPlayer = -7, NextSegment = -5, PreviousSegment = -4 };

    // Appends the signature.
    static void Spoopify(std::string& request);
    static void SubmitHighscoreCallback(const char* /*body*/, int /*length*/) {}

    bool Busy() const override { return busy_; }
    void Update(float ticks) override;
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;
    void DrawContent(Graphics* g) override;

    void ToggleRegion();
    void SwitchEnd();
    void RefreshButtonImages();
    bool PositionVisible(int position) const;

    void ForgetList();
    bool Send(Request request, std::string_view range);
    bool LoadForRegion(bool aroundMe);
    void LoadSegment(Request request, int firstPosition, int count);
    void ListUpdateCheck();
    // Answers the number of lines that follow: 0 when the header is malformed.
    int ReadHeader();
    void BuildAllScoreSegments(Request request);
    void BuildScoreSegment(Request request);

    ScoreSegments segments_;
    int pending_ = 0;  // Requests not yet answered.
    bool busy_ = false;
    bool showingTop_ = false;
    bool ownCountryOnly_ = false;
};
