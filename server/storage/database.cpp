#include "server/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <unordered_map>

#include "server/log.h"

namespace server {
namespace {

// The lock is never given up, because the places kept in memory would miss another server's scores. A commit is in
// the system's hands when it returns, so it outlives the process; only a power cut can take the last few.
constexpr char kSetUp[] = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    PRAGMA temp_store = MEMORY;
    PRAGMA wal_autocheckpoint = 4000; -- Pages. Every request waits while a checkpoint reaches the disk.
    PRAGMA cache_size = -131072; -- At most 128 MB.
    BEGIN EXCLUSIVE;
    COMMIT;
)";

// The row that a running statement stands on.
class ResultRow final : public Database::Row {
public:
    explicit ResultRow(SQLite::Statement& statement) : statement_(statement) {}

    std::int64_t Number(int column) const override { return statement_.getColumn(column).getInt64(); }
    std::string Text(int column) const override { return statement_.getColumn(column).getString(); }

private:
    SQLite::Statement& statement_;
};

}  // namespace

struct Database::Connection {
    explicit Connection(const std::string& path)
        : file(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX) {
        file.exec(kSetUp);
    }

    SQLite::Statement& Prepared(const char* sql) { return statements.try_emplace(sql, file, sql).first->second; }

    SQLite::Database file;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database() = default;
Database::~Database() = default;

bool Database::Open(const std::string& path) {
    try {
        connection_ = std::make_unique<Connection>(path);
        return true;
    } catch (const SQLite::Exception& error) {
        Log("cannot open {}: {}", path, error.what());
        return false;
    }
}

bool Database::Run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& onRow) {
    try {
        SQLite::Statement& statement = connection_->Prepared(sql);
        statement.tryReset();
        int index = 0;
        for (const Value& parameter : parameters) {
            std::visit([&](const auto& value) { statement.bind(++index, value); }, parameter);
        }
        while (statement.executeStep()) onRow(ResultRow(statement));
        return true;
    } catch (const SQLite::Exception& error) {
        Log("the database failed: {}", error.what());
        return false;
    }
}

bool Database::Transact(const std::function<bool()>& work) {
    if (Run("BEGIN") && work() && Run("COMMIT")) return true;
    connection_->file.tryExec("ROLLBACK");  // Some failures have rolled back already.
    return false;
}

}  // namespace server
