#include "link_trace.h"

#include "link/frame_words.h"

namespace vrx {

void TracingSerialPort::write(const Bytes& data) {
    m_port.write(data); // a failed write is not traced: it never left
    trace(data);
}

void TracingSerialPort::writeWithin(const Bytes& data, int timeoutMs) {
    m_port.writeWithin(data, timeoutMs);
    trace(data);
}

void TracingSerialPort::trace(const Bytes& data) {
    RxParser parser;
    for (const RxMessage& m : parser.feed(data, 0))
        std::fprintf(m_out, "tx %s\n", describeRx(m).c_str());
    std::fflush(m_out);
}

} // namespace vrx
