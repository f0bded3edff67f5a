// The English texts that Indonesian says otherwise: shown in Indonesian, one of them is a text left
// untranslated.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace playability {

class EnglishOnlyTexts {
  public:
    // From the two shipped language files, paired by record, row and attribute.
    static const EnglishOnlyTexts& shipped();
    // From the bytes of the two files.
    static EnglishOnlyTexts fromFiles(std::string_view english, std::string_view indonesian);

    // Whether the shown text, or one of its lines, is English where Indonesian has its own words. Line
    // breaks are compared as one.
    bool isUntranslated(std::string_view shown) const;

  private:
    std::set<std::string> _english;  // minus any that Indonesian also uses somewhere
};

}  // namespace playability
