#pragma once
// A D-Bus daemon of the test's own, so nothing reaches the desktop's session bus. It activates
// no services: a notification service exists on it only when a test registers one.
#include <QStandardPaths>
#include <chrono>
#include <fstream>
#include <string>

#include "e2e/process.h"
#include "fakes/temp_dir.h"

namespace vrx::test {

class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return; // scripts/setup installs it
        std::ofstream(m_dir.file("bus.conf"))
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
            << m_dir.path().string()
            << "</listen><auth>EXTERNAL</auth>"
               "<policy context=\"default\"><allow user=\"*\"/><allow send_destination=\"*\"/>"
               "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
               "</busconfig>\n";
        m_daemon.emplace(daemon.toStdString(),
                         std::vector<std::string>{"--config-file=" + m_dir.file("bus.conf"), "--nofork", "--nopidfile",
                                                  "--print-address"},
                         m_dir.file("address"), m_dir.file("daemon.err"));
        waitFor([this] { return readFile(m_dir.file("address")).find('\n') != std::string::npos; },
                std::chrono::seconds(10));
        const std::string text = readFile(m_dir.file("address"));
        m_address = text.substr(0, text.find('\n'));
    }
    ~PrivateBus() {
        if (m_daemon) {
            m_daemon->signal(SIGTERM);
            m_daemon->waitExit(std::chrono::seconds(2));
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // "" when the daemon could not be started.
    const std::string& address() const { return m_address; }

private:
    TempDir m_dir;
    std::optional<Process> m_daemon;
    std::string m_address;
};

} // namespace vrx::test
