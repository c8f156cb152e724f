/*
 * Maps a request path to a handler or a news file and builds the answer's text. Handlers that take
 * fields read them all through Query and ask IsValid once; registrations then check the signature,
 * and contest ones the clock, before the store is touched. The handlers are const and share just
 * the store and the options, so what they remember between requests lies in the store. Their
 * refusals are plain text with the usual status 200; 404 is for a path that nothing answers.
 */
#include "server/service.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "server/cleaning.h"
#include "server/news.h"
#include "server/storage/score_store.h"

namespace server {
namespace {

constexpr std::string_view kNewsPath = "/zingbolt-2/tov2ads/";
constexpr int kHttpNotFound = 404;
constexpr int kMaxPageRows = 200;  // The game asks for up to 120.
constexpr int kLastPortrait = 9;

constexpr char kSuccess[] = "Success";
constexpr char kContestFull[] = "full";
constexpr char kBadField[] = "_err missing or malformed field";
constexpr char kBadSignature[] = "_err wrong signature";
constexpr char kNotRunning[] = "_err the contest is not running";
constexpr char kStorageFailed[] = "_err storage failed";
constexpr char kNotFound[] = "_err not found";

// In UTC, so moment 0 gives "19700101 000000".
std::string FormatMoment(UnixTime moment) {
    return fmt::format("{:%Y%m%d %H%M%S}", fmt::gmtime(static_cast<std::time_t>(moment)));
}

// The fields that both kinds of registration have.
struct Registration {
    Entry entry;
    SignedFigures figures;
    std::string signature;
};

// Reads every field even after one has failed; the caller adds its own fields and then asks
// IsValid.
Registration ReadRegistration(Query& query) {
    // These must be present, but their values are not looked at.
    for (const char* unused : {"pid", "l", "v"}) query.Require(query.Has(unused));
    // A portrait out of range is moved to the nearest end, 12 to 9 and -1 to 0, while a negative
    // score makes the query invalid.
    const ScoreRow row{.name = CleanName(query.Text("n")),
                       .score = query.Natural("s"),
                       .country = CleanCountry(query.Text("c")),
                       .portrait = std::clamp(query.Integer("i"), 0, kLastPortrait)};
    // The figures take the score from the row, so the number that is signed is the number that is
    // stored. Stars and levels stay 0 unless the caller fills them in.
    return {
        {query.Id("hs"), row},
        {.score = row.score, .shots = query.Integer("sh"), .pops = query.Integer("p"), .minutes = query.Integer("t")},
        query.Text("r")};
}

// The last field is a picture id, which the game wants but does not use.
std::string WithRows(std::string header, const Page& page) {
    // The start counts the places before this page: with a start of 20, the first row is numbered
    // 21.
    int place = page.start;
    for (const ScoreRow& row : page.rows) {
        fmt::format_to(std::back_inserter(header), "{}\t{}\t{}\t{}\t{}\t0\n", ++place, row.name, row.score, row.country,
                       row.portrait);
    }
    return header;
}

}  // namespace

UnixTime SystemTime() { return std::time(nullptr); }

Answer Service::Get(std::string_view path, const Query::Fields& fields) const {
    struct Route {
        std::string_view path;
        std::string (Service::*answer)(Query&) const;
    };
    static constexpr Route kRoutes[] = {
        {"/zingbolt-2/datetime.php", &Service::DateAndTime},
        {"/zingbolt-2/reg_score.php", &Service::RegisterScore},
        {"/zingbolt-2/get_high_scores.php", &Service::ListHighScores},
        {"/zingbolt-2/get_contest.php", &Service::DescribeContest},
        {"/zingbolt-2/get_contest_state.php", &Service::TellContestState},
        {"/zingbolt-2/reg_score_tourn.php", &Service::RegisterContestScore},
        {"/zingbolt-2/get_high_scores_tourn.php", &Service::ListContestScores},
        {"/zingbolt-2/convert_hs.php", &Service::ConvertId},
    };

    // Paths must match exactly; a trailing slash, for one, finds no route.
    if (const auto route = std::ranges::find(kRoutes, path, &Route::path); route != std::end(kRoutes)) {
        Query query(fields);
        return {(this->*route->answer)(query)};
    }
    if (path.starts_with(kNewsPath)) {
        std::optional<std::string> file = ReadNewsFile(options_.newsFolder, path.substr(kNewsPath.size()));
        // The content type is a view of a literal, so it outlives the path it was chosen by.
        if (file) return {.body = std::move(*file), .contentType = ContentTypeOf(path)};
    }
    return {kNotFound, kHttpNotFound};
}

std::string Service::DateAndTime(Query& /*query*/) const { return FormatMoment(options_.clock()); }

std::string Service::RegisterScore(Query& query) const {
    // A changeable copy, since the stars and levels that the signature also covers are still to be
    // added.
    auto [entry, figures, signature] = ReadRegistration(query);
    figures.stars = query.Integer("st");
    figures.levels = query.Integer("lv");
    if (!query.IsValid()) return kBadField;
    if (!SignatureMatches(signature, ScoreSignature(options_.secrets, entry.id, figures))) return kBadSignature;
    return store_.RecordHighScores({&entry, 1}) ? kSuccess : kStorageFailed;
}

std::string Service::ListHighScores(Query& query) const {
    // Text, not Id, so an empty id is accepted as long as the field is there. A count of 500 is
    // cut to 200 without a refusal.
    PageRequest request{.id = query.Text("hs"), .count = std::min(query.Natural("count"), kMaxPageRows)};
    // Has comes first for the optional fields, because reading an absent one would make the whole
    // query invalid.
    if (query.Has("country")) request.country = CleanCountry(query.Text("country"));
    if (query.Has("start")) request.start = query.Natural("start");
    query.Require(query.Text("type") == "alltime");
    if (!query.IsValid()) return kBadField;

    const std::optional<Page> page = store_.ReadHighScores(request);
    if (!page) return kStorageFailed;
    // For a player in place 7, a page of 50 rows and 1200 in all, the header is 0, 7, 50 and 1200,
    // with tabs between.
    return WithRows(fmt::format("0\t{}\t{}\t{}\n", page->ownPlace, page->rows.size(), page->total), *page);
}

std::string Service::DescribeContest(Query& /*query*/) const {
    // The clock is read once, so that the contest, its state and the time in the answer all belong
    // to the same moment.
    const UnixTime now = options_.clock();
    const Contest contest = Contest::At(now);
    return fmt::format("{} {} {} {} {} {}", contest.number, static_cast<int>(contest.StateAt(now)),
                       FormatMoment(contest.start), FormatMoment(contest.end), FormatMoment(now),
                       fmt::join(contest.Levels(), " "));
}

std::string Service::TellContestState(Query& query) const {
    // Runs before the validity check, so Numbered may be given 0 for a malformed number, or a
    // negative one; the result is then dropped.
    const Contest contest = Contest::Numbered(query.Natural("cn"));
    if (!query.IsValid()) return kBadField;
    return fmt::to_string(static_cast<int>(contest.StateAt(options_.clock())));
}

std::string Service::RegisterContestScore(Query& query) const {
    const auto [entry, figures, signature] = ReadRegistration(query);
    const Contest contest = Contest::Numbered(query.Natural("cn"));
    if (!query.IsValid()) return kBadField;
    if (!SignatureMatches(signature, ContestSignature(options_.secrets, entry.id, figures))) return kBadSignature;
    // The server's clock decides, not anything in the request.
    if (contest.StateAt(options_.clock()) != ContestState::Running) return kNotRunning;

    const ContestScores::Outcome outcome = store_.RecordContestScore(contest.number, entry);
    if (outcome == ContestScores::Outcome::Failed) return kStorageFailed;
    // A full contest is told by a word of its own, without the "_err" of the refusals.
    return outcome == ContestScores::Outcome::Full ? kContestFull : kSuccess;
}

// The contest's state is not asked, so a list can be read after its contest has ended.
std::string Service::ListContestScores(Query& query) const {
    const int contest = query.Natural("cn");
    const std::string id = query.Text("hs");
    if (!query.IsValid()) return kBadField;

    const std::optional<Page> page = store_.ReadContestScores(contest, id);
    if (!page) return kStorageFailed;
    return WithRows(fmt::format("{}\t{}\n", page->ownPlace, page->rows.size()), *page);
}

// This server has known its players by one kind of id from the start, so there is nothing to convert.
std::string Service::ConvertId(Query& query) const {
    // The id itself is dropped; the call is there for its effect on IsValid.
    query.Id("pid");
    return query.IsValid() ? kSuccess : kBadField;
}

}  // namespace server
