#pragma once

#include <ostream>
#include <string>

namespace sorvanta {

// Takes the language of this run: code when --lang or SORVANTA_LANG gave one (already checked
// against the shipped ones), otherwise the user's display language, English when none is shipped.
// Loads its catalogue and Qt's, sets the default locale for numbers, and hands the terminal its
// texts. A catalogue that is missing or cannot be read leaves the run in English, said in one
// line on err. Called once, before any output.
void prepare_language(const std::string& code, std::ostream& err);

// The code of the language prepare_language settled on.
std::string current_language();

}  // namespace sorvanta
