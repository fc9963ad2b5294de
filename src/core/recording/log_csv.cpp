/*
 * Turns a loaded log into CSV text for the --export-csv command. exportCsvCommand checks its
 * arguments and refuses an output that is the log itself. It then loads the log through mResetData
 * and builds the text with recordingCsv, which quotes names and times through csvField. The text
 * goes to stdoutText or to a file.
 */
#include "recording/log_csv.h"

#include <filesystem>
#include <system_error>

#include "iface/file_access.h"
#include "recording/log_reader.h"
#include "text/format.h"

namespace vrx {
namespace {

constexpr const char* kCsvLineEnd = "\r\n";

// Compares the last ext.size() characters with the extension, folding only ASCII A to Z in the
// path, so "RUN.LOG" and "run.Log" both match.
bool endsWithLog(const std::string& path) {
    const std::string ext = kLogExtension;
    if (path.size() < ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
        char c = path[path.size() - ext.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i]) return false;
    }
    return true;
}

// The same file under another spelling or through a link: the files themselves are compared
// (device and inode), so a CSV never replaces the recording it was made from.
bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    // Any error, or a path that does not exist, gives false, so an OUT not created yet never
    // counts as the log.
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

std::string csvField(const std::string& text) {
    // Text without a comma, quote, CR or LF goes out bare; otherwise each quote is doubled inside
    // the quotes, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string recordingCsv(const Recording& r) {
    std::string out = "time";
    for (const std::string& name : r.names)
        out += "," + csvField(name);
    out += kCsvLineEnd;
    // Lines and channels are 1-based; a channel with no value leaves its cell empty between the
    // commas, so the columns stay lined up with the header.
    for (int line = 1; line <= r.loadedLines(); ++line) {
        out += csvField(r.time(line));
        for (int c = 1; c <= kLogChannels; ++c) {
            out += ',';
            const double v = r.value(c, line);
            if (v != kNoValue) out += formatPlain(v);
        }
        out += kCsvLineEnd;
    }
    return out;
}

std::string csvPathFor(const std::string& logPath) {
    // Drops the four characters of ".log" before adding ".csv": "a.LOG" gives "a.csv", and "a.txt"
    // gives "a.txt.csv".
    if (endsWithLog(logPath)) return logPath.substr(0, logPath.size() - 4) + ".csv";
    return logPath + ".csv";
}

int exportCsvCommand(const std::vector<std::string>& args, std::string& stdoutText, std::string& stderrText) {
    if (args.empty() || args.size() > 2) {
        stderrText += "Usage: vrx --export-csv LOG [OUT]\n";
        return 2;
    }
    const std::string& log = args[0];
    const std::string out = args.size() == 2 ? args[1] : csvPathFor(log);
    // Checked before loading, so nothing is read or written when OUT would replace the log; "-"
    // writes no file and skips the check.
    if (out != "-" && sameFile(out, log)) {
        stderrText += "The CSV file cannot replace the log file.\n";
        return 1;
    }
    const LogLoad load = mResetData(log);
    if (!load.ok()) {
        stderrText += load.message() + "\n";
        // Why, on a line of its own: the message alone does not tell a folder from a bad line.
        if (!load.failure.description.empty()) stderrText += load.failure.description + "\n";
        return 1;
    }
    const std::string csv = recordingCsv(*load.recording);
    if (out == "-") {
        stdoutText += csv;
        return 0;
    }
    if (const FileOutcome o = fileAccess().write(out, csv); !o.ok()) {
        stderrText += out + ": " + o.description + "\n";
        return 1;
    }
    return 0;
}

} // namespace vrx
