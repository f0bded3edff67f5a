#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml_document.h"

namespace hub {

// The language file the hub asks for: "localization/lang_in.xml" when the first preferred language is
// exactly "in-ID", else "localization/lang_en.xml". Devices set to "fr", "it", "es", "de" or "pt" get
// English whatever they prefer, as no file of theirs ships.
std::string_view languageFilePath(std::string_view languageCode,
                                  std::span<const std::string> preferredLanguages);

// The texts of the hub, its feedback form and the game modules, and every chapter's hint row.
//
// A default LanguageFile stands for a file that has not arrived or could not be read: the hub and
// feedback texts then come from a built-in English table, there are no hints and no level texts. The
// same table fills in any hub or feedback text that a loaded file lacks.
class LanguageFile {
  public:
    static constexpr int HUB_TEXTS = 0;
    static constexpr int FEEDBACK_TEXTS = 1;
    static constexpr int LEVEL_TEXTS = 2;

    LanguageFile() = default;
    // Never fails: bytes that do not parse, or a document that is not a list of Records, give a default
    // LanguageFile and one log line naming the file.
    static LanguageFile fromBytes(std::string_view bytes, std::string_view fileNameForMessages);

    bool isLoaded() const { return _document.has_value(); }

    // Attribute letter of the first Row of Record `record`, decoded (a carriage return breaks the line).
    std::string text(int record, char letter) const;

    // Every attribute but A of every Row whose A is gameCode, in file order, in written-out attribute
    // form; empty when no row has the code.
    std::vector<std::string> hints(std::string_view gameCode) const;

    // The third Record element, handed whole to the modules; null when there is none.
    platform::XmlElement levelText() const;

  private:
    explicit LanguageFile(platform::XmlDocument document) : _document(std::move(document)) {}
    std::optional<platform::XmlDocument> _document;
};

}  // namespace hub
