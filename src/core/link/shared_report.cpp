/*
 * Turns a raw status frame into a fixed-width text report and writes it into a named shared-memory
 * block, logging each new write failure only once. reportText builds the text, blockContent pads
 * it, and PublishReport writes it and tracks the last reason it logged. publishFrame either flips
 * the object's own toggle or uses the caller's digit. withdraw removes the block and forgets the
 * logged reason.
 */
#include "link/shared_report.h"

#include <utility>

namespace vrx {

namespace {
constexpr std::size_t kFirstReportedByte = 2;
constexpr std::size_t kLastReportedByte = 24;
} // namespace

SharedReport::SharedReport(SharedMemory& memory, std::string blockName)
    : m_memory(memory), m_blockName(std::move(blockName)) {}

std::string SharedReport::reportText(int toggle, std::span<const std::uint8_t> rawFrame) {
    // Index 24 must exist; a frame of 25 bytes or fewer... more precisely, any frame without a
    // byte at index 24 gives empty text.
    if (rawFrame.size() <= kLastReportedByte) return {};
    std::string text;
    text.reserve(1 + 4 * (kLastReportedByte - kFirstReportedByte + 1));
    // Any toggle other than 0 writes '1'. The 23 bytes that follow add four characters each, so
    // the text is 1 + 92 = 93 characters long.
    text += toggle == 0 ? '0' : '1';
    for (std::size_t k = kFirstReportedByte; k <= kLastReportedByte; ++k) {
        const unsigned byte = rawFrame[k]; // four digits, zero-padded: 0000..0255
        text += '0';
        // For example, byte 7 becomes "0007" and byte 255 becomes "0255".
        text += static_cast<char>('0' + byte / 100);
        text += static_cast<char>('0' + byte / 10 % 10);
        text += static_cast<char>('0' + byte % 10);
    }
    return text;
}

std::vector<std::uint8_t> SharedReport::blockContent(const std::string& text) {
    std::vector<std::uint8_t> content(text.begin(), text.end());
    // The text is followed by the same number of spaces, so 93 characters give 186 bytes.
    content.resize(2 * text.size(), static_cast<std::uint8_t>(' '));
    return content;
}

bool SharedReport::PublishReport(const std::string& name, const std::string& text) {
    const std::vector<std::uint8_t> content = blockContent(text);
    // Content larger than the block is refused before any write, and nothing is logged for it.
    if (content.size() > kBlockSize) return false;
    const FileOutcome outcome = m_memory.write(name, kBlockSize, content.data(), content.size());
    if (outcome.ok()) {
        m_failureLogged.reset();
        return true;
    }
    // A failure is logged only when its reason differs from the one told last. A success clears
    // that reason, so the same failure is logged again after a good report.
    if (m_failureLogged != outcome.description) {
        m_failureLogged = outcome.description;
        if (logFailure)
            logFailure(outcome.number, "Readings not shared in " + name + ": " + outcome.description);
    }
    return false;
}

bool SharedReport::publishFrame(std::span<const std::uint8_t> rawFrame, std::int16_t shareMemory) {
    if (shareMemory != kShareOn || rawFrame.size() <= kLastReportedByte) return false;
    // The toggle flips before the text is built, so after reset the first report starts with '1'.
    m_reportToggle = m_reportToggle == 0 ? 1 : 0;
    return PublishReport(m_blockName, reportText(m_reportToggle, rawFrame));
}

bool SharedReport::publishFrame(std::span<const std::uint8_t> rawFrame, int sequenceDigit,
                                std::int16_t shareMemory) {
    if (shareMemory != kShareOn || rawFrame.size() <= kLastReportedByte) return false;
    return PublishReport(m_blockName, reportText(sequenceDigit, rawFrame));
}

void SharedReport::applyShareSwitch(std::int16_t shareMemory) {
    if (shareMemory != kShareOn) withdraw();
}

// Forgetting the reason lets a failure be logged again once sharing resumes.
void SharedReport::withdraw() {
    m_memory.unlink(m_blockName);
    m_failureLogged.reset();
}

} // namespace vrx
