#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/contest_schedule.h"
#include "server/query.h"
#include "server/signatures.h"

namespace server {

class ScoreStore;

UnixTime SystemTime();

struct ServiceOptions {
    Secrets secrets;
    std::string newsFolder;                        // Empty: there is no news.
    std::function<UnixTime()> clock = SystemTime;  // Called from any thread.
};

struct Answer {
    std::string body;
    int status = 200;
    std::string_view contentType = "text/plain; charset=utf-8";
};

// Answers each of the game's requests, from any thread. A refusal begins with "_err" and has stored nothing.
class Service {
public:
    Service(ScoreStore& store, ServiceOptions options) : store_(store), options_(std::move(options)) {}

    Answer Get(std::string_view path, const Query::Fields& fields) const;

private:
    std::string DateAndTime(Query& query) const;
    std::string RegisterScore(Query& query) const;
    std::string ListHighScores(Query& query) const;
    std::string DescribeContest(Query& query) const;
    std::string TellContestState(Query& query) const;
    std::string RegisterContestScore(Query& query) const;
    std::string ListContestScores(Query& query) const;
    std::string ConvertId(Query& query) const;

    ScoreStore& store_;
    const ServiceOptions options_;
};

}  // namespace server
