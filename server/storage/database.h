#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>

namespace server {

// The SQLite file, which this process keeps to itself. It is for one thread at a time. A call that fails
// answers false, with the reason in the log.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Parameters = std::initializer_list<Value>;

    // One row of a result, alive during the call that it is given to.
    class Row {
    public:
        virtual std::int64_t Number(int column) const = 0;
        virtual std::string Text(int column) const = 0;
        int Int(int column) const { return static_cast<int>(Number(column)); }

    protected:
        ~Row() = default;
    };

    Database();
    ~Database();

    // Creates the file if need be. False when it cannot be opened or another server has it.
    bool Open(const std::string& path);

    // `sql` is a literal: it is prepared once, and values reach it only as bound parameters.
    bool Run(const char* sql, Parameters parameters = {}, const std::function<void(const Row&)>& onRow = {});

    // Keeps all that `work` changed when it answers true, and none of it otherwise.
    bool Transact(const std::function<bool()>& work);

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
};

}  // namespace server
