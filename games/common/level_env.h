#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml_document.h"
#include "runtime/library/library.h"

namespace common {

class FlowMain;

// What a level needs from its module when it is made: the library its prank clips come from, the
// chapter's hints, the level texts (null without a host) and the document that shows its screens.
struct LevelEnv {
    std::optional<runtime::Library> library;
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::weak_ptr<FlowMain> main = {};
};

// Attribute `letter` of the level texts' Row; empty when there are none or the attribute is missing.
std::string levelText(const platform::XmlElement& texts, char letter);

}  // namespace common
