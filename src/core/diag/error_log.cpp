/*
 * Writes timestamped lines to a debug log file through the installed FileAccess, each converted to
 * cp1252 and ended with CRLF. ErrorLog keeps references to the debug flag, clock and dialogs, so
 * their owners must outlive it, and a change to the flag applies to the next call at once.
 */
#include "diag/error_log.h"

#include <filesystem>

#include "iface/file_access.h"
#include "text/cp1252.h"
#include "text/format.h"

namespace vrx {

// Returns the outcome's description, which LogError treats as a failure only when it is non-empty.
std::string appendLine(const std::string& path, const std::string& line) {
    return fileAccess().append(path, utf8ToCp1252(line) + "\r\n").description;
}

ErrorLog::ErrorLog(std::string path, const Int16& debugLog, const Clock& clock, Dialogs& dialogs)
    : m_path(std::move(path)), m_debugLog(debugLog), m_clock(clock), m_dialogs(dialogs) {}

void ErrorLog::LogError(const std::string& name, const std::string& number, const std::string& description,
                        int /*flag*/) {
    if (m_debugLog == 0) return;
    // Gives "date time, name, number:description"; the flag argument plays no part.
    const std::string line = formatGeneralDateTime(m_clock.now()) + ", " + name + ", " + number + ":" + description;
    const std::string failure = appendLine(m_path, line);
    // Said without waiting: a log write fails on the paths that must go on (a timer, the exit).
    if (!failure.empty()) m_dialogs.notice("Debug Log", failure, BoxIcon::Warning);
}

void ErrorLog::ensureHeader() {
    std::error_code ec;
    // Writes the header only when the file is missing; the append's outcome is not looked at here.
    if (std::filesystem::exists(m_path, ec)) return;
    appendLine(m_path, "RURu2 Debugs");
}

} // namespace vrx
