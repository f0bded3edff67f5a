// Language files (localization/*.xml), windows-1252 step included, and every lookup the hub makes.
#include "fuzz_support.h"
#include "hub/language_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // fromBytes hands back a LanguageFile with no failure result to test, so the lookups below run
    // on broken input as well. Their results are dropped; only a crash or a sanitizer report
    // counts as a finding.
    hub::LanguageFile file = hub::LanguageFile::fromBytes(fuzz::bytesOf(data, size), "fuzz.xml");
    for (int record : {hub::LanguageFile::HUB_TEXTS, hub::LanguageFile::FEEDBACK_TEXTS, 7})
        for (char letter : {'A', 'B', 'K', 'Z'}) file.text(record, letter);
    for (std::string_view code : {"TRB", "HBX", "", "0"}) file.hints(code);
    for (const auto& row : file.levelText().children("Row")) row.attributes();
    return 0;
}
