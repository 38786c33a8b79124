#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace tornivo {

struct FileError {
    enum class Kind {
        Missing,
        Locked,    ///< Another process holds the file, or it may not be accessed.
        Malformed, ///< It was read, but does not hold what it should.
        Failed,
    };

    Kind kind = Kind::Failed;
    QString description; ///< The file and the system's words for what went wrong.
    /// What the system reported, for the file at `path`; 0 for a failure of the program's own finding.
    int errorNumber = 0;
    QString path;

    /// The description in the language of the moment, which may have changed since the failure.
    QString describe() const;

    /// The error that the system reports as `errorNumber`.
    static FileError fromErrno(const QString &path, int errorNumber);
    static FileError malformed(const QString &path);

    bool isMissing() const { return kind == Kind::Missing; }
    bool isLocked() const { return kind == Kind::Locked; }
};

/// What was read from a file, or why it could not be.
template<typename T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : m_outcome(std::move(value)) {}
    FileResult(FileError error) : m_outcome(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(m_outcome); }
    T &operator*() { return std::get<T>(m_outcome); }
    const T &operator*() const { return std::get<T>(m_outcome); }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }
    const FileError &error() const { return std::get<FileError>(m_outcome); }

    /// For a caller to whom one failure is as good as another.
    std::optional<T> ifRead() const { return *this ? std::optional(**this) : std::nullopt; }

private:
    std::variant<T, FileError> m_outcome;
};

/// True if the write succeeded.
class [[nodiscard]] WriteResult {
public:
    WriteResult() = default;
    WriteResult(FileError error) : m_error(std::move(error)) {}

    /// A failure after the point of no return: the changes stand, and whatever next finishes the commit makes
    /// them.
    static WriteResult standing(FileError error)
    {
        WriteResult result(std::move(error));
        result.m_stands = true;
        return result;
    }

    /// A failure to finish a commit cut short before, where the changes were all of them that commit's: they
    /// stand, and the failure is that commit's, which was reported when it was cut short.
    static WriteResult stillUnfinished(FileError error)
    {
        WriteResult result = standing(std::move(error));
        result.m_repeated = true;
        return result;
    }

    explicit operator bool() const { return !m_error; }
    const FileError &error() const { return m_error.value(); }
    /// Whether the changes are made, or will be made all the same.
    bool stands() const { return !m_error || m_stands; }
    /// Whether the failure is only that of an earlier commit, and so no news.
    bool isRepeated() const { return m_repeated; }

private:
    std::optional<FileError> m_error;
    bool m_stands = false;
    bool m_repeated = false;
};

} // namespace tornivo
