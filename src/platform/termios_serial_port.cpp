/*
 * Opens a numbered serial port as a Linux tty device, found through the PortMap, and drives it in
 * raw, non-blocking mode. setLineSettings checks the "baud,parity,data,stop" text at once and
 * keeps it. open() locks the device, parses that text again in configureLine and records the baud
 * that drainOutput later uses for its wait bound. m_fd is the shared state: -1 means closed,
 * reads, writes and drains throw while it is -1, and the two discard calls then do nothing. Writes
 * wait for room in the output queue with poll() up to a deadline, so a stalled line ends a write
 * or drain after a bounded time.
 */
#include "termios_serial_port.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vrx {

namespace {

// A full control frame leaves in about 10 ms at 38400 baud; a line that takes a second to accept
// a few dozen bytes is stuck.
constexpr int kWriteTimeoutMs = 1000;

// Builds "what: reason" from the current errno, so it has to be called right after the failing
// system call, before anything else can change errno.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Parsed form of the settings text; the defaults match "38400,n,8,1".
struct LineSettings {
    long baud = 38400;
    speed_t speed = B38400;
    char parity = 'n';
    int dataBits = 8;
    int stopBits = 1;
};

// Maps the baud rates the text may name to termios speed constants; any other rate yields B0,
// which parseLineSettings rejects as invalid.
speed_t speedOf(long baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B0;
    }
}

// Splits on commas into four fields; a missing field stays empty, so std::stol or std::stoi throws
// and the catch turns that into a SerialError. Example: "9600,E,7,2" gives 9600 baud, parity 'e'
// (case is folded), 7 data bits and 2 stop bits, while "14400,n,8,1" fails because speedOf has no
// entry for 14400.
LineSettings parseLineSettings(const std::string& text) {
    std::istringstream in(text);
    std::string baud, parity, data, stop;
    std::getline(in, baud, ',');
    std::getline(in, parity, ',');
    std::getline(in, data, ',');
    std::getline(in, stop, ',');
    LineSettings line;
    try {
        line.baud = std::stol(baud);
        line.speed = speedOf(line.baud);
        // A parity field longer or shorter than one character becomes '?', which the check below
        // rejects.
        line.parity = parity.size() == 1 ? static_cast<char>(std::tolower(parity[0])) : '?';
        line.dataBits = std::stoi(data);
        line.stopBits = std::stoi(stop);
    } catch (const std::exception&) {
        throw SerialError("invalid line settings \"" + text + "\"");
    }
    // Data bits must be 5..8 and stop bits 1 or 2; a failed check gives the same message as a
    // parse failure.
    const bool parityOk = line.parity == 'n' || line.parity == 'e' || line.parity == 'o';
    if (line.speed == B0 || !parityOk || line.dataBits < 5 || line.dataBits > 8 ||
        (line.stopBits != 1 && line.stopBits != 2)) {
        throw SerialError("invalid line settings \"" + text + "\"");
    }
    return line;
}

// After validation only 5..8 reach here, so the default stands for 8.
tcflag_t dataBitsFlag(int bits) {
    switch (bits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

// Rounds up, so 0.3 ms left gives 1 rather than 0 and poll() still waits; a deadline already
// passed gives 0, which makes poll() return at once.
int msUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

TermiosSerialPort::TermiosSerialPort(const PortMap& ports) : m_ports(ports) {}

TermiosSerialPort::~TermiosSerialPort() {
    close();
}

// Throws before m_settings changes, so a bad text leaves the previous settings in place; an open
// port keeps its line until it is reopened.
void TermiosSerialPort::setLineSettings(const std::string& settings) {
    parseLineSettings(settings); // reject a bad text now, not at the next open
    m_settings = settings;
}

void TermiosSerialPort::setPortNumber(int port) {
    m_port = port;
}

// Example: port 3 is named "COM3" in every error message.
std::string TermiosSerialPort::portName() const {
    return "COM" + std::to_string(m_port);
}

void TermiosSerialPort::open() {
    if (isOpen()) throw SerialError(portName() + " is already open");
    const std::filesystem::path path = m_ports.devicePath(m_port);
    // An empty path means the map has no device for this number.
    if (path.empty()) throw SerialError(portName() + " does not exist");

    // O_NONBLOCK keeps open() and read() from waiting on the line, O_NOCTTY keeps the tty from
    // becoming the process's controlling terminal, and O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The errno cases are told apart so callers can distinguish a missing device, a busy one
        // and a permission problem, which gets SerialAccessDenied.
        if (errno == ENOENT || errno == ENXIO || errno == ENODEV)
            throw SerialError(portName() + " does not exist (" + path.string() + ")");
        if (errno == EBUSY) throw SerialError(portName() + " is busy (" + path.string() + ")");
        if (errno == EACCES || errno == EPERM)
            throw SerialAccessDenied(systemError(portName() + " cannot be opened (" + path.string() + ")"));
        throw SerialError(systemError(portName() + " cannot be opened (" + path.string() + ")"));
    }
    // Another program holding the lock, or exclusive mode, means the port is in use.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw SerialError(portName() + " is busy (" + path.string() + ")");
    }
    // m_fd must be set before configureLine, which works on it; on any failure there the
    // descriptor is closed and m_fd reset, leaving the port closed and the lock released.
    m_fd = fd;
    try {
        configureLine(path.string());
    } catch (...) {
        ::close(m_fd);
        m_fd = -1;
        throw;
    }
}

void TermiosSerialPort::configureLine(const std::string& path) {
    const LineSettings line = parseLineSettings(m_settings);
    termios tio{};
    // A descriptor that is not a tty fails tcgetattr and is reported as not a serial port.
    if (::tcgetattr(m_fd, &tio) != 0)
        throw SerialError(systemError(portName() + " is not a serial port (" + path + ")"));
    ::cfmakeraw(&tio);
    // Clears size, parity, stop and hardware flow control bits before setting them from the parsed
    // settings; CLOCAL ignores the modem control lines and CREAD enables the receiver.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= dataBitsFlag(line.dataBits) | CLOCAL | CREAD;
    if (line.parity != 'n') tio.c_cflag |= PARENB;
    if (line.parity == 'o') tio.c_cflag |= PARODD;
    if (line.stopBits == 2) tio.c_cflag |= CSTOPB;
    // Turns off XON/XOFF software flow control, so those byte values pass through as data.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME both 0 a read returns at once with whatever is buffered, which readAll
    // relies on to stop.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, line.speed) != 0 || ::cfsetospeed(&tio, line.speed) != 0 ||
        ::tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        throw SerialError(systemError(portName() + " line settings failed"));
    }
    // TIOCEXCL makes later opens of this tty fail with EBUSY, which open() reports as busy.
    if (::ioctl(m_fd, TIOCEXCL) != 0) throw SerialError(systemError(portName() + " exclusive mode failed"));
    // Updated only after every earlier step succeeded.
    m_baud = static_cast<int>(line.baud);
}

// Errors from ioctl and close are ignored here; the destructor also calls this.
void TermiosSerialPort::close() {
    if (!isOpen()) return;
    // Exclusive mode outlives this descriptor when others still hold the tty; drop it first.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd); // also releases the lock
    m_fd = -1;
}

void TermiosSerialPort::requireOpen(const char* operation) const {
    if (!isOpen()) throw SerialError(std::string(operation) + ": " + portName() + " is not open");
}

// Number of received bytes not yet read, as reported by FIONREAD.
int TermiosSerialPort::bytesWaiting() {
    requireOpen("bytes waiting");
    int count = 0;
    if (::ioctl(m_fd, FIONREAD, &count) != 0) throw SerialError(systemError(portName() + " bytes waiting"));
    return count;
}

// Reads 512-byte chunks until the non-blocking descriptor has nothing more (EAGAIN) or read
// returns 0; EINTR retries. An empty result means nothing was waiting.
Bytes TermiosSerialPort::readAll() {
    requireOpen("read");
    Bytes data;
    std::uint8_t buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            data.insert(data.end(), buffer, buffer + n);
            continue;
        }
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) break;
        if (errno == EINTR) continue;
        throw SerialError(systemError(portName() + " read"));
    }
    return data;
}

// Gives the whole write kWriteTimeoutMs; unlike writeWithin, it does not wait for the output queue
// to empty afterwards.
void TermiosSerialPort::write(const Bytes& data) {
    writeBefore(data, std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteTimeoutMs));
}

void TermiosSerialPort::writeBefore(const Bytes& data, std::chrono::steady_clock::time_point deadline) {
    requireOpen("write");
    std::size_t sent = 0;
    // Partial writes advance `sent`; empty `data` writes nothing and returns.
    while (sent < data.size()) {
        const ssize_t n = ::write(m_fd, data.data() + sent, data.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        // A return of 0 and EAGAIN both fall through to the wait below.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            throw SerialError(systemError(portName() + " write"));
        // The output queue is full: wait for room, but never for long.
        pollfd pfd{m_fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, msUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // ready == 0 means the deadline passed without room; a hung-up or invalid descriptor is
        // reported as a timeout too.
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            throw SerialError(portName() + " write timed out");
    }
}

void TermiosSerialPort::discardInput() {
    if (!isOpen()) return;
    // TCIFLUSH throws away bytes received but not yet read.
    if (::tcflush(m_fd, TCIFLUSH) != 0) throw SerialError(systemError(portName() + " discard input"));
}

void TermiosSerialPort::discardOutput() {
    if (!isOpen()) return;
    if (::tcflush(m_fd, TCOFLUSH) != 0) throw SerialError(systemError(portName() + " discard output"));
}

void TermiosSerialPort::drainOutput() {
    requireOpen("drain output");
    // tcdrain() could wait without end on a stalled line; poll the queue for a bounded time
    // instead: 40 bytes of 10 bits each, rounded up to whole milliseconds.
    const auto bound = std::chrono::milliseconds(400 * 1000 / m_baud + 1);
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        int queued = 0;
        if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0) throw SerialError(systemError(portName() + " drain output"));
        // Returns without error when the bound runs out, even if bytes are still queued.
        if (queued <= 0 || std::chrono::steady_clock::now() >= end) return;
        ::poll(nullptr, 0, 1);
    }
}

// One deadline covers both writing and waiting for the output queue to empty, so timeoutMs = 50
// allows 50 ms in total. On a timeout or any SerialError the unsent queue is flushed before
// throwing.
void TermiosSerialPort::writeWithin(const Bytes& data, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    try {
        writeBefore(data, deadline);
        for (;;) {
            int queued = 0;
            if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0) throw SerialError(systemError(portName() + " drain output"));
            if (queued <= 0) return;
            if (std::chrono::steady_clock::now() >= deadline) break;
            ::poll(nullptr, 0, 1);
        }
    } catch (const SerialError&) {
        // writeBefore's requireOpen throws on a closed port, hence the isOpen check before
        // flushing.
        if (isOpen()) ::tcflush(m_fd, TCOFLUSH);
        throw;
    }
    // A closing tty waits for its queue; what a stalled line still holds is given up instead.
    ::tcflush(m_fd, TCOFLUSH);
    // Reached only when the deadline passed with bytes still queued.
    throw SerialError(portName() + " write timed out");
}

} // namespace vrx
