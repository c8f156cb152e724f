// zingbolt-server as a process of its own.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "server/storage/score_store.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using testing::HasSubstr;

// The program, on a free port. It never outlives the test.
class ServerProcess {
public:
    explicit ServerProcess(const ServerFiles& files, const Secrets& secrets = kSecrets) {
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            setenv("ZINGBOLT_SCORE_SECRET", secrets.score.c_str(), 1);
            setenv("ZINGBOLT_CONTEST_SECRET", secrets.contest.c_str(), 1);
            execl(ZINGBOLT_SERVER_PROGRAM, "zingbolt-server", "--listen", "127.0.0.1:0", "--db",
                  files.Path("scores.db").c_str(), "--cert", files.Path("certificate.pem").c_str(), "--key",
                  files.Path("key.pem").c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        log_ = ends[0];
    }

    ~ServerProcess() {
        if (id_ > 0) Stop(SIGKILL);
        close(log_);
    }

    int AwaitPort() {
        const std::string line = ReadLog('\n');
        EXPECT_THAT(line, HasSubstr("listening on"));
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    // With no delimiter, until the process ends.
    std::string ReadLog(char delimiter = '\0') const {
        std::string text;
        for (char c = 0; read(log_, &c, 1) == 1 && c != delimiter;) text += c;
        return text;
    }

    // Both answer the exit status; -1 when a signal ended it.
    int Stop(int signal) {
        if (id_ > 0) kill(id_, signal);
        return Wait();
    }

    int Wait() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
    int log_ = -1;
};

class ServerProgramTest : public testing::Test {
protected:
    static constexpr int kClients = 4;
    static constexpr int kScoresBeforeSignal = 2000;  // Enough to have crossed a checkpoint.

    // Sends the signal while several clients are submitting, and answers the exit status.
    int StopUnderLoad(ServerProcess& process, int signal) {
        const int port = process.AwaitPort();
        std::atomic<int> sent = 0;
        std::atomic<int> clientsLeft = kClients;
        std::vector<std::jthread> clients;
        for (std::vector<int>& numbers : acknowledged) {
            clients.emplace_back([&, numbers = &numbers] {
                ScoreClient client(port, files.Path("certificate.pem"));
                for (int n = sent++; client.Get(ScoreRegistration(kSecrets, SamplePlayer(n, n))).body == "Success";) {
                    numbers->push_back(std::exchange(n, sent++));
                }
                --clientsLeft;
            });
        }
        while (sent < kScoresBeforeSignal && clientsLeft == kClients) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(clientsLeft, kClients);
        return process.Stop(signal);
    }

    void ExpectNoAcknowledgedScoreLost() {
        ScoreStore store;
        ASSERT_TRUE(store.Open(files.Path("scores.db")));
        for (const std::vector<int>& numbers : acknowledged) {
            for (const int number : numbers) {
                const Page page = store.ReadHighScores({.id = SamplePlayer(number, 0).id, .count = 1}).value();
                ASSERT_GT(page.ownPlace, 0);
                ASSERT_EQ(page.rows.at(0).score, number);
            }
        }
    }

    ServerFiles files;
    std::vector<int> acknowledged[kClients];
};

TEST_F(ServerProgramTest, RefusesToStartWithoutBothSigningStrings) {
    for (const Secrets& secrets : {Secrets{kSecrets.score, ""}, Secrets{"", kSecrets.contest}}) {
        ServerProcess process(files, secrets);
        ASSERT_THAT(process.ReadLog('\n'), HasSubstr("_SECRET"));
        EXPECT_EQ(process.Wait(), EXIT_FAILURE);
    }
}

TEST_F(ServerProgramTest, StopsCleanlyOnSigtermHavingLoggedNoQuery) {
    ServerProcess process(files);
    EXPECT_EQ(StopUnderLoad(process, SIGTERM), EXIT_SUCCESS);
    EXPECT_EQ(process.ReadLog(), "Score server: stopping\n");
    EXPECT_FALSE(engine::FileExists(files.Path("scores.db-wal")));
    ExpectNoAcknowledgedScoreLost();
}

TEST_F(ServerProgramTest, LosesNoAcknowledgedScoreWhenKilled) {
    ServerProcess process(files);
    EXPECT_EQ(StopUnderLoad(process, SIGKILL), -1);
    ExpectNoAcknowledgedScoreLost();
}

}  // namespace
}  // namespace server
