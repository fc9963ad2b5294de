/*
 * Runs a Simulator against the real clock over a PtyLink. Each pass waits up to one tick for
 * input, drains every waiting byte into the simulator stamped with the seconds since the loop
 * began, then advances it to the same clock. PtyHost turns the simulator's requests into pty
 * actions: sending writes, unplugging closes the link, replugging reopens it and quitting raises a
 * flag. The loop ends on the stop flag, a quit event or a failed reopen.
 */
#include "vrxsim/sim_loop.h"

#include <poll.h>

#include <chrono>
#include <stdexcept>

#include "vrxsim/simulator.h"

namespace vrxsim {
namespace {

constexpr int kTickMs = 20; // how often time moves on when nothing arrives

class PtyHost : public SimHost {
public:
    PtyHost(const SimOptions& o, PtyLink& link) : m_options(o), m_link(link) {}

    void send(std::span<const std::uint8_t> bytes) override { m_link.write(bytes); }
    void print(const std::string& line) override {
        if (m_options.onLine) m_options.onLine(line);
    }
    void unplug() override { m_link.close(); }
    // A failed reopen cannot throw out of the simulator's event handling, so it is logged and ends
    // the loop with result 1.
    void replug() override {
        try {
            m_link.open();
        } catch (const std::exception& e) {
            print(std::string("error: ") + e.what());
            m_failed = true;
        }
    }
    void quit() override { m_quit = true; }

    bool done() const { return m_quit || m_failed; }
    bool failed() const { return m_failed; }

private:
    // Holds runSimLoop's options by reference, so it lives only as long as that call.
    const SimOptions& m_options;
    PtyLink& m_link;
    bool m_quit = false;
    bool m_failed = false;
};

} // namespace

int runSimLoop(const SimOptions& options, PtyLink& link, const std::atomic<bool>& stop) {
    PtyHost host(options, link);
    Simulator sim(options.boardType, options.seed, options.events, host, options.quiet);
    const auto start = std::chrono::steady_clock::now();
    // All times handed to the simulator are seconds since this point, so its clock starts at 0 on
    // each run.
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    host.print("ready " + link.linkPath() + " -> " + link.devicePath() +
               " board=" + std::to_string(sim.boardType()));
    std::uint8_t buffer[512];
    while (!stop.load() && !host.done()) {
        if (link.isOpen()) {
            pollfd p{link.masterFd(), POLLIN, 0};
            ::poll(&p, 1, kTickMs);
            // The master is non-blocking, so this drains whatever is waiting and stops when read
            // returns 0.
            for (std::size_t n; (n = link.read(buffer, sizeof buffer)) > 0;)
                sim.receive(std::span<const std::uint8_t>(buffer, n), seconds());
        } else {
            ::poll(nullptr, 0, kTickMs);
        }
        // Runs on every pass, input or not, so status frames, events and the silence timeout keep
        // time while the program says nothing.
        sim.advance(seconds());
    }
    link.close();
    return host.failed() ? 1 : 0;
}

} // namespace vrxsim
