/*
 * Ties each of the twenty name boxes to its settings string and builds the texts around it: the
 * screen-reader purpose and reading names, the stored form of a typed name, and the order boxes
 * are walked in. Box numbers are mapped with the same arithmetic throughout: below kFirstFlowBox a
 * temperature channel, from kFirstFanBox on a fan, and the four between alternate flow meter and
 * pump for two devices. fieldOf serves both nameField overloads, storedName cuts by characters
 * through utf8Prefix and nameBoxLimit, and nextNameBox and previousNameBox search nameBoxOrder
 * again on every call.
 */
#include "app/name_boxes.h"

#include <algorithm>
#include <stdexcept>

#include "recording/log_format.h"
#include "safety/limit_fields.h"

namespace vrx {
namespace {

// One template returns the reference for both the mutable and the const overload; a box outside
// 0..19 throws instead of indexing. Example: box 13 gives (13 - 10) / 2 = 1 and an odd offset, so
// PumpName[1]; box 12 gives FlowName[1].
template <typename S> auto& fieldOf(S& settings, int box) {
    if (box < 0 || box >= kNameBoxes) throw std::out_of_range("name box " + std::to_string(box));
    if (box < kFirstFlowBox) return settings.temp.TempName[static_cast<std::size_t>(box)];
    if (box >= kFirstFanBox) return settings.fan.FanName[static_cast<std::size_t>(box - kFirstFanBox)];
    const auto device = static_cast<std::size_t>((box - kFirstFlowBox) / 2);
    return (box - kFirstFlowBox) % 2 == 0 ? settings.pump.FlowName[device] : settings.pump.PumpName[device];
}

// Byte length of the first `limit` UTF-8 characters of `text`.
std::size_t utf8Prefix(std::string_view text, int limit) {
    // Each step takes one lead byte, then skips continuation bytes (10xxxxxx). Example: "é" is C3
    // A9; with limit 1, `at` becomes 1, A9 is a continuation byte, so `at` ends at 2. Shorter text
    // stops at its end.
    std::size_t at = 0;
    for (int chars = 0; at < text.size() && chars < limit; ++chars) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

} // namespace

std::string& nameField(Settings& settings, int box) {
    return fieldOf(settings, box);
}
const std::string& nameField(const Settings& settings, int box) {
    return fieldOf(settings, box);
}

std::string nameBoxPurpose(int box) {
    if (box < kFirstFlowBox) return "Name of temperature channel " + std::to_string(box + 1);
    if (box >= kFirstFanBox) return "Name of fan " + std::to_string(box - kFirstFanBox + 1);
    const std::string device = (box - kFirstFlowBox) % 2 == 0 ? "flow meter " : "pump ";
    return "Name of " + device + std::to_string((box - kFirstFlowBox) / 2 + 1);
}

std::string readingSpokenName(int box, ReadingKind kind, std::string_view typedName, std::string_view value) {
    std::string name = trimmed(std::string(typedName));
    if (name.empty()) {
        // The fallback is cut out of the purpose text: "Name of temperature channel 3" loses "Name
        // of " and then "temperature ", leaving "channel 3", which becomes "Channel 3"; "Name of
        // pump 2" becomes "Pump 2".
        std::string purpose = nameBoxPurpose(box).substr(std::string_view("Name of ").size());
        if (box < kFirstFlowBox) purpose = purpose.substr(std::string_view("temperature ").size());
        purpose[0] = static_cast<char>(purpose[0] - 'a' + 'A');
        name = purpose;
    }
    // Indexed by ReadingKind, so this order must match the enum's; an empty value leaves the name
    // without ": ".
    static constexpr const char* kWhat[] = {" temperature", " speed", " drive", " flow"};
    name += kWhat[static_cast<int>(kind)];
    if (!value.empty()) name.append(": ").append(value);
    return name;
}

int nameBoxLimit(int box) {
    const std::size_t width = box < kFirstFlowBox  ? kLogTempNameWidth
                              : box < kFirstFanBox ? kLogPumpFlowNameWidth
                                                   : kLogFanNameWidth;
    return static_cast<int>(width);
}

std::string storedName(int box, std::string_view typed) {
    // Temperature names are trimmed before the cut, so blanks do not use up the limit.
    std::string name = box < kFirstFlowBox ? trimmed(std::string(typed)) : std::string(typed);
    name.resize(utf8Prefix(name, nameBoxLimit(box)));
    return name;
}

std::vector<int> nameBoxOrder(int boardType) {
    // Board type 2 shows all twenty boxes; any other type shows temperatures 1..5, the first flow
    // meter and pump, and fans 1..3.
    if (boardType == 2) {
        std::vector<int> all(kNameBoxes);
        for (int i = 0; i < kNameBoxes; ++i)
            all[static_cast<std::size_t>(i)] = i;
        return all;
    }
    return {0, 1, 2, 3, 4, 10, 11, 14, 15, 16};
}

int nextNameBox(int box, int boardType) {
    const std::vector<int> order = nameBoxOrder(boardType);
    const auto it = std::find(order.begin(), order.end(), box);
    return it == order.end() || it + 1 == order.end() ? -1 : *(it + 1);
}

int previousNameBox(int box, int boardType) {
    const std::vector<int> order = nameBoxOrder(boardType);
    const auto it = std::find(order.begin(), order.end(), box);
    return it == order.end() || it == order.begin() ? -1 : *(it - 1);
}

} // namespace vrx
